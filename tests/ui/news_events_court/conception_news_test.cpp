/*
 * Checks the conception screen, where blessing a woman takes her off the list, raises the shared
 * progress and hangs a board on a tree. Each test builds its world before opening the screen, with
 * as many expectant mothers as it needs or none. The blessings are then given by taps, and the
 * dots, the marked place, the progress and the boards are read back after them.
 */
#include "base/text.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/news_events_court/ceremony_screen_test.h"
#include "ui/screens/news_events_court/family_news/joyful_conception_news_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "views/joyful_conception_news_ui_view.h"

namespace qelmara {
namespace {

class ConceptionNewsTest : public CeremonyScreenTest<JoyfulConceptionNewsUI> {
 protected:
  int TokensShown() {
    // Asks for the board at 0, 1, 2 and so on until the lookup fails, so the index that fails is
    // also the count.
    int shown = 0;
    while (Visible("btnp令牌", shown)) ++shown;
    return shown;
  }
};

TEST_F(ConceptionNewsTest, WithNobodyWithChildTheTreeAndTheProgressStillShow) {
  StartNewWorld();
  JoyfulNewsManager::Instance().conceptionBlessState().set_progress(120);
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp怀孕");
  ASSERT_TRUE(IsShown<JoyfulConceptionNewsUI>());
  EXPECT_TRUE(Sees("暂无角色"));
  EXPECT_TRUE(Sees("120/1000"));
  EXPECT_FALSE(Visible("btnp普通祈福"));
  EXPECT_FALSE(Visible("dropdown树"));
  TapButton("btnp祈福进度说明");
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->title, "祈福说明");
}

TEST_F(ConceptionNewsTest, ABlessedWomanLeavesTheListAndHerBoardHangsOnTheTree) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 3);
  Open<JoyfulConceptionNewsUI>({.selectedIndex = 1});
  TapButton("btnp普通祈福");
  EXPECT_TRUE(Role(made.mothers[1]).hasConceptionBlessed());
  EXPECT_EQ(Dots(), 2);
  // With places 0, 1 and 2, removing the woman at 1 moves the third into her place.
  EXPECT_EQ(ShownName(), Role(made.mothers[2]).fullName());
  // The same place now shows the next woman.
  EXPECT_EQ(MarkedIndex(), 1);
  EXPECT_TRUE(Sees("1/1000"));
  EXPECT_EQ(TokensShown(), 1);

  // The paid blessing needs its price.
  ItemManager::Instance().TryRemoveItem(GlobalDefines::item_元宝_ID,
                                        ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID));
  TapButton("btnp特殊祈福");
  EXPECT_FALSE(Role(made.mothers[2]).hasConceptionBlessed());
  EXPECT_EQ(Dots(), 2);

  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 2);
  TapButton("btnp特殊祈福");
  // The plain blessing gave 1 and the paid one adds 10.
  EXPECT_TRUE(Sees("11/1000"));
  // One woman is left and a lone person has no dots, for which MarkedIndex answers 0.
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_EQ(TokensShown(), 2);

  // Boards are counted from 0 in the order of blessing, so 1 is the paid one.
  TapButton("btnp令牌", 1);
  ASSERT_TRUE(IsShown<JoyfulConceptionTokenUI>());
  EXPECT_TRUE(Sees("信女" + Role(made.mothers[2]).fullName()));
  EXPECT_TRUE(Sees(FormatText("第{0}年", GameTurnManager::Instance().currentTurn())));
}

TEST_F(ConceptionNewsTest, TheThirteenthBlessingStartsASecondTree) {
  AddFamilyNews(StartNewWorld(), 13);
  Open<JoyfulConceptionNewsUI>({.selectedIndex = 0});
  // Twelve boards fill the first tree; the dropdown counts from 0, so the thirteenth turns it to
  // 1, shown as the second tree.
  for (int i = 0; i < 12; ++i) TapButton("btnp普通祈福");
  EXPECT_EQ(TokensShown(), 12);
  EXPECT_EQ(Find(UIDefines::JoyfulConceptionNewsUI, "dropdown树").GetInt("value"), 0);
  TapButton("btnp普通祈福");
  EXPECT_EQ(Find(UIDefines::JoyfulConceptionNewsUI, "dropdown树").GetInt("value"), 1);
  EXPECT_EQ(TokensShown(), 1);
  EXPECT_TRUE(Sees("第2棵"));
  EXPECT_TRUE(Sees("暂无角色"));
}

TEST_F(ConceptionNewsTest, ABoardBeyondTheRecordsClosesAtOnce) {
  StartNewWorld();
  // A new world has no blessing on record, so even index 0 is out of range.
  Open<JoyfulConceptionTokenUI>({.recordIndex = 0});
  EXPECT_FALSE(IsShown<JoyfulConceptionTokenUI>());
}

}  // namespace
}  // namespace qelmara
