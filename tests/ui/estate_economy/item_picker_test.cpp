/*
 * Drives the item picker with four treasures in the store, one of them without a price. The tests
 * tap rows and buttons, then check the list that the picker's close callback hands back. They
 * cover price order, the selection limit, the dialog's position and the mode in which one tap
 * chooses and closes.
 */
#include "config/tables/tb_item.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "support/test_tables.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "views/item_select_ui_view.h"

namespace qelmara {
namespace {

using cfg::ItemType;
using testing::ElementsAre;

constexpr int kVase = 40001;     // 800 copper
constexpr int kGinseng = 40009;  // 5000
constexpr int kPearl = 40013;    // 20000
// Its row sets no price, which puts it behind the three priced goods, in row 3.
constexpr int kPriceless = 99901;

class ItemPickerTest : public ScreenTest {
 protected:
  ItemPickerTest() {
    Launch();
    StartNewWorld();
    // The table row goes in before the loop adds an item with that id.
    AddRows<cfg::TbItem>({{.Id = kPriceless, .Name = "无名旧物", .Type = ItemType::珍品, .MaxLimit = 1}});
    for (const int id : {kPriceless, kVase, kGinseng, kPearl}) ItemProtocol::AddItem(id, 1);
  }

  ItemUnitId StackOf(int templateId) const {
    for (const GoodsStack& stack : ItemManager::Instance().GetGoodsByType(ItemType::珍品)) {
      if (stack.templateId == templateId) return stack.unitId;
    }
    // A template with no stack in the store gives a default id.
    return {};
  }
  // Overwrites the item type and the callback in whatever the caller passes, so tests set only the
  // other options.
  ItemSelectUI& OpenPicker(ItemSelectUIParam param) {
    param.itemType = ItemType::珍品;
    param.onClose = [this](const std::vector<ItemUnitId>& chosen) {
      // Each close replaces the list but adds to the count, so a test that opens the picker twice
      // sees closes reach 2.
      handedBack = chosen;
      ++closes;
    };
    return Open<ItemSelectUI>(param);
  }
  void TapRow(int nth) { Tap(UIDefines::ItemSelectUI, "btnpBG", nth); }
  bool CanAdd() { return UIManager::Instance().GetUI<ItemSelectUI>()->uiView().btnp添加.activeSelf(); }

  std::vector<ItemUnitId> handedBack;
  int closes = 0;
};

TEST_F(ItemPickerTest, TheDearestComeFirstAndTheLimitHoldsUntilOneIsRemoved) {
  const ItemUnitId earlier = ItemUnitId{987654};
  // The id chosen earlier counts towards the limit: 1 earlier + pearl + ginseng = 3, so the vase
  // in row 2 can no longer be added.
  OpenPicker({.selectUidList = {earlier}, .selectLimit = 3});
  TapRow(0);
  EXPECT_TRUE(Sees("夜明珠"));
  EXPECT_TRUE(Sees("基础价格："));
  // A caller that names no cost is told none.
  EXPECT_FALSE(Sees("行动力"));
  TapText("选用");
  TapRow(1);
  EXPECT_TRUE(Sees("千年山参"));
  TapText("选用");
  TapRow(2);
  EXPECT_FALSE(CanAdd());
  TapRow(3);
  EXPECT_TRUE(Sees("无名旧物"));
  EXPECT_FALSE(CanAdd());

  // Chosen goods keep their rows, so the ginseng is still in row 1. Removing it brings the count
  // from 3 to 2 and opens a place again.
  TapRow(1);
  TapText("移除");
  TapRow(3);
  EXPECT_TRUE(CanAdd());
  Tap(UIDefines::ItemSelectUI, "btnpClose");
  EXPECT_EQ(closes, 1);
  // The earlier id comes back first, then the pearl. The last piece was only looked at, never
  // added.
  EXPECT_THAT(handedBack, ElementsAre(earlier, StackOf(kPearl)));
}

// The buttons come with the pick; the dialog keeps its place, where a player saw it jump up.
TEST_F(ItemPickerTest, PickingAPieceLeavesTheDialogWhereItWas) {
  OpenPicker({.selectLimit = 3});
  Wait(1);
  const Rect before = Find(UIDefines::ItemSelectUI, "btnpClose").screenRect();
  TapRow(0);
  ASSERT_TRUE(CanAdd());
  Wait(1);
  EXPECT_EQ(Find(UIDefines::ItemSelectUI, "btnpClose").screenRect(), before);
}

TEST_F(ItemPickerTest, OneTapChoosesAndClosesWhileTheCloseButtonChangesNothing) {
  OpenPicker({.selectLimit = 1, .confirmOnAdd = true});
  Tap(UIDefines::ItemSelectUI, "btnpClose");
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(handedBack.empty());

  // The filter leaves the vase in row 0, where the dearer pearl would otherwise stand.
  OpenPicker({.selectLimit = 1, .confirmOnAdd = true, .filterTemplateId = kVase});
  TapRow(0);
  EXPECT_FALSE(UIManager::Instance().GetUI<ItemSelectUI>()->uiView().btnp移除.activeSelf());
  TapText("选用");
  EXPECT_FALSE(IsShown<ItemSelectUI>());
  EXPECT_EQ(closes, 2);
  EXPECT_THAT(handedBack, ElementsAre(StackOf(kVase)));
}

}  // namespace
}  // namespace qelmara
