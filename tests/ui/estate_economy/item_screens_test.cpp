/*
 * Exercises the storehouse screen and the item detail screen it opens, with goods added through
 * the item protocol. Taps go to cells by their position on the page, so each test depends on which
 * goods the current tab, filter and page put there. Effects are checked both on the screen and in
 * the item and family managers.
 */
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/estate_economy/items/item_main_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/item_ui_view.h"

namespace qelmara {
namespace {

using cfg::ItemType;

constexpr int kVase = 40001;     // a finished treasure
constexpr int kGinseng = 40009;  // a rarity
constexpr int kDeed = 60001;

class StorehouseTest : public ScreenTest {
 protected:
  StorehouseTest() {
    Launch();
    StartNewWorld();
  }

  int SlotsOf(ItemType type) const { return items.GetGoodsUnlockCount(type); }
  void TapCell(int nth) { Tap(UIDefines::ItemMainUI, "btnpBG", nth); }

  ItemManager& items = ItemManager::Instance();
};

TEST_F(StorehouseTest, PagesEndAtBothSidesAndALockedCellBuysAPage) {
  ASSERT_EQ(SlotsOf(ItemType::珍品), 15);
  // Exactly the price of one page, so the purchase below must bring the count to 0.
  ItemProtocol::AddItem(2, 15);
  Open<ItemMainUI>();
  EXPECT_TRUE(Sees("1/2"));
  Tap(UIDefines::ItemMainUI, "btnp左");
  Wait(0.5f);
  EXPECT_TRUE(Sees("已经是第一页"));
  Tap(UIDefines::ItemMainUI, "btnp右");
  EXPECT_TRUE(Sees("2/2"));
  Tap(UIDefines::ItemMainUI, "btnp右");
  Wait(0.5f);
  EXPECT_TRUE(Sees("已经是最后一页"));

  // The 15 open slots fill page one, so the first cell of page two is locked and a tap on it
  // offers to buy.
  TapCell(0);
  EXPECT_TRUE(Sees("是否消耗15元宝解锁一页背包格子？"));
  TapText("取消");
  EXPECT_EQ(SlotsOf(ItemType::珍品), 15);
  TapCell(0);
  TapText("确定");
  // One page adds 15 slots, 15 + 15 = 30, and the pager goes from 2/2 to 2/3 because a further
  // locked page follows.
  EXPECT_EQ(SlotsOf(ItemType::珍品), 30);
  EXPECT_EQ(items.GetCount(2), 0);
  EXPECT_TRUE(Sees("2/3"));
}

TEST_F(StorehouseTest, ALandDeedIsUsedFromItsCellAndATreasureOnlyShowsItself) {
  ItemProtocol::AddItem(kDeed, 2);
  ItemProtocol::AddItem(kVase, 1);
  const int extraPlots = FamilyManager::Instance().ExtraUnlockTileCount();
  Open<ItemMainUI>();
  TapCell(0);
  EXPECT_TRUE(IsShown<ItemUI>());
  EXPECT_TRUE(Sees("青瓷梅瓶"));
  Tap(UIDefines::ItemUI, "btnpClose");

  TapText("特殊");
  TapCell(0);
  // The taps on the toast need it to be open, so the test stops here if it is not.
  ASSERT_TRUE(IsShown<ItemInteractionToastUI>());
  Tap(UIDefines::ItemInteractionToastUI, "btnp使用");
  EXPECT_FALSE(IsShown<ItemInteractionToastUI>());
  EXPECT_EQ(items.GetCount(kDeed), 1);
  EXPECT_EQ(FamilyManager::Instance().ExtraUnlockTileCount(), extraPlots + 1);

  // One of the two deeds is left, so the same cell still holds it.
  TapCell(0);
  Tap(UIDefines::ItemInteractionToastUI, "btnp详情");
  EXPECT_TRUE(IsShown<ItemUI>());
  EXPECT_TRUE(Sees("地契"));
}

TEST_F(StorehouseTest, SubKindsFilterTheBagAndAnotherBagStartsOverOnAll) {
  ItemProtocol::AddItem(kVase, 1);
  ItemProtocol::AddItem(kGinseng, 1);
  Open<ItemMainUI>();
  TapText("奇珍");
  Tap(UIDefines::ItemMainUI, "btnpBG", 0);
  EXPECT_TRUE(Sees("千年山参"));
  Tap(UIDefines::ItemUI, "btnpClose");
  // With the filter on, the ginseng is alone in cell 0 and cell 1 is empty, so tapping it must
  // open nothing.
  Tap(UIDefines::ItemMainUI, "btnpBG", 1);
  EXPECT_FALSE(IsShown<ItemUI>());

  TapText("方药");
  TapText("珍品");
  // Leaving the bag and coming back clears the filter. The vase is in cell 1 again, behind the
  // ginseng, which could not be so if the filter still held.
  Tap(UIDefines::ItemMainUI, "btnpBG", 1);
  EXPECT_TRUE(Sees("青瓷梅瓶"));
}

// Built on ScreenTest directly, so it launches and starts the world itself.
TEST_F(ScreenTest, TheStorehouseOpensOnTreasuresWithoutAKnownBag) {
  Launch();
  StartNewWorld();
  Open<ItemMainUI>({ItemType::货币});
  EXPECT_TRUE(Find(UIDefines::ItemMainUI, "btnp珍品").GetBool("selected"));
}

TEST_F(StorehouseTest, ACellShownAgainForAnItemWithoutARowKeepsNoPicture) {
  auto& detail = Open<ItemUI>({kVase});
  // The first item must show a picture, or the check after the second Open could pass without
  // anything having been cleared.
  ASSERT_TRUE(detail.uiView().go道具.img道具.sprite());
  Open<ItemUI>({99999});
  EXPECT_FALSE(detail.uiView().go道具.img道具.sprite());
  EXPECT_EQ(detail.uiView().textp道具名称.plainText(), "");
}

}  // namespace
}  // namespace qelmara
