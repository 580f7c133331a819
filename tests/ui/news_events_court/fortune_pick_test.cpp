/*
 * Plays the fortune pick of newborn infants by taps and checks the screen against the pick kept on
 * the infant and the yuanbao in the purse. The fixture makes the world and its infants before a
 * test opens a screen. Locks narrow the nine candidates, then the start button draws from what is
 * left and stores the pick at once, so the highlight only acts out a result already settled.
 * ShownStage reads the phase back from the visible widgets.
 */
#include "base/routines/frame_clock.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/news_events_court/ceremony_screen_test.h"
#include "ui/screens/news_events_court/family_news/joyful_fortune_pick_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "views/fortune_pick_box_view.h"
#include "views/joyful_fortune_pick_ui_view.h"

namespace qelmara {
namespace {

using State = JoyfulFortunePickUI::FortunePickState;

class FortunePickTest : public CeremonyScreenTest<JoyfulFortunePickUI> {
 protected:
  FortunePickTest() { made = AddFamilyNews(StartNewWorld(), 2); }

  RoleBasic& Infant(int nth) { return *RoleManager::Instance().GetRole(made.infants[nth]); }
  void TapLock(std::string_view lockKey) { Tap(*Find(UIDefines::JoyfulFortunePickUI, lockKey).Find("btnpClick")); }
  int yuanbao() const { return ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID); }
  // The stage that the screen shows: the grab with its skip button, the result in words, or neither.
  State ShownStage() {
    if (Visible("btnp跳过")) return State::Ani;
    return Visible("textp抓周结果") ? State::Result : State::None;
  }

  FamilyNews made;
};

TEST_F(FortunePickTest, TheHighlightRunsThreeRoundsFastInTheMiddleAndEndsOnTheDrawnPick) {
  Open<JoyfulFortunePickUI>({.selectedIndex = 0});
  const JoyfulFortunePickUIView& view = screen().uiView();
  const FortunePickBoxView* const boxes[] = {&view.goFortunePickBox1, &view.goFortunePickBox2, &view.goFortunePickBox3,
                                             &view.goFortunePickBox4, &view.goFortunePickBox5, &view.goFortunePickBox6,
                                             &view.goFortunePickBox7, &view.goFortunePickBox8, &view.goFortunePickBox9};
  const auto lit = [&boxes] {
    for (int at = 0; at < std::ssize(boxes); ++at) {
      if (boxes[at]->img选中.activeSelf()) return at;
    }
    return -1;
  };
  ASSERT_EQ(screen().candidates().size(), 9u);
  TapButton("btnp开始抓周");
  // Each box that lights up in turn, and for how many frames.
  std::vector<int> path;
  std::vector<int> frames;
  // The cap of 3000 frames ends the loop if the highlight never settles, and the stage check after
  // it fails instead of hanging.
  for (int frame = 0; frame < 3000 && ShownStage() == State::Ani; ++frame) {
    const int at = lit();
    // A step is recorded only when the lit box changes. Dark frames between two boxes add no step,
    // and the count below gives them to the box lit last.
    if (at >= 0 && (path.empty() || path.back() != at)) {
      path.push_back(at);
      frames.push_back(0);
    }
    if (!frames.empty()) ++frames.back();
    Step();
  }
  ASSERT_EQ(ShownStage(), State::Result);
  const std::vector<int>& candidates = screen().candidates();
  // The box index is the pick's place among the candidates. A pick missing from them gives 9,
  // which lit never returns, so the check of the path's end fails.
  const int drawn = static_cast<int>(std::ranges::find(candidates, Infant(0).fortunePickId()) - candidates.begin());
  ASSERT_GE(path.size(), 3u * 9u);
  // Starting at 0 and moving one box at a time ties the length to the pick: for index 4 it must be
  // 32, three rounds of 9 and five more, since 23 is too short and 41 too long.
  EXPECT_LT(path.size(), 4u * 9u + 2u);
  EXPECT_EQ(path.front(), 0);
  EXPECT_EQ(path.back(), drawn);
  for (std::size_t step = 1; step < path.size(); ++step) EXPECT_EQ(path[step], (path[step - 1] + 1) % 9) << step;
  const auto seconds = [&frames](std::size_t step) { return frames[step] * FrameClock::kFrameSeconds; };
  EXPECT_NEAR(seconds(0), 0.35f, 2 * FrameClock::kFrameSeconds);
  EXPECT_NEAR(seconds(path.size() - 1), 0.35f, 2 * FrameClock::kFrameSeconds);
  EXPECT_LT(seconds(path.size() / 2), 0.06f + FrameClock::kFrameSeconds);
}

TEST_F(FortunePickTest, ARowAndAColumnLeaveOnePickWhichTheChildGrabsAndTheNextInfantFollows) {
  // Brings the purse to 4, the price of two locks at 2 each, so the balance runs 4, 2, 0.
  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 4 - yuanbao());
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp抓周");
  ASSERT_TRUE(IsShown<JoyfulFortunePickUI>());
  EXPECT_EQ(ShownName(), Role(made.infants[0]).fullName());
  EXPECT_EQ(screen().candidates().size(), 9u);

  TapLock("goFortunePickLockBox横2");
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->content, "你是否消耗" + GlobalDefines::抓周格子锁定.GetText() + "，锁定这1行？");
  notify.Press("确定");
  // Picks are numbered row by row, so row 2 leaves 4, 5 and 6. Column 3 holds 3, 6 and 9, and both
  // locks together leave only 6.
  EXPECT_EQ(screen().candidates(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(yuanbao(), 2);
  EXPECT_FALSE(Visible("goFortunePickLockBox横1"));
  // A second tap on a locked row costs nothing: the 2 yuanbao left still pay for the column.
  TapLock("goFortunePickLockBox横2");
  EXPECT_EQ(notify.lastTip(), "该行已被锁定");

  TapLock("goFortunePickLockBox纵3");
  notify.Press("确定");
  EXPECT_EQ(screen().candidates(), (std::vector<int>{6}));
  EXPECT_EQ(yuanbao(), 0);

  TapButton("btnp开始抓周");
  EXPECT_EQ(Infant(0).fortunePickId(), 6);
  EXPECT_EQ(ShownStage(), State::Ani);
  EXPECT_TRUE(Visible("btnp跳过"));
  EXPECT_FALSE(Visible("goFortunePickLockBox纵3"));
  TapButton("btnp后一个角色");  // Refused while the highlight runs.
  EXPECT_EQ(ShownName(), Role(made.infants[0]).fullName());
  WaitUntil([this] { return ShownStage() == State::Result; });
  EXPECT_TRUE(Sees("蹒跚着爬向"));
  EXPECT_TRUE(Sees("算盘"));
  // The eight picks the locks kept out still show it in the result.
  EXPECT_TRUE(Visible("imgLock", 7));
  EXPECT_FALSE(Visible("imgLock", 8));
  // The result stands for the auto-advance's second before the next infant slides in.
  Wait(JoyfulFortunePickUI::AutoSwitchDelay / 2);
  EXPECT_EQ(ShownName(), Role(made.infants[0]).fullName());
  EXPECT_TRUE(Sees("蹒跚着爬向"));

  // No frame names the next infant above the last one's grab, in words or in the sparkle on the grabbed pick.
  const FortunePickBoxView& grabbed = screen().uiView().goFortunePickBox6;
  EXPECT_TRUE(grabbed.vfx特效.IsPlaying());
  // The checks sit inside the condition so that they run on the very poll where the name changes.
  // The wait goes on until the row lock is back too, when the second infant can be played.
  WaitUntil([&] {
    if (ShownName() == Role(made.infants[1]).fullName()) {
      EXPECT_FALSE(Sees("蹒跚着爬向"));
      EXPECT_FALSE(grabbed.vfx特效.IsPlaying());
    }
    return ShownName() == Role(made.infants[1]).fullName() && Visible("goFortunePickLockBox横1");
  });
  EXPECT_EQ(ShownStage(), State::None);
  EXPECT_EQ(screen().candidates().size(), 9u);
}

TEST_F(FortunePickTest, AShortPurseOpensNoDialogAndLocksNothing) {
  ItemManager::Instance().TryRemoveItem(GlobalDefines::item_元宝_ID, yuanbao());
  Open<JoyfulFortunePickUI>({.selectedIndex = 0});
  TapLock("goFortunePickLockBox纵1");
  // Another notice may be up, so only a dialog titled 锁定 is ruled out; has_value comes first
  // because content is read through it.
  EXPECT_FALSE(notify.notify.has_value() && notify.notify->title == "锁定");
  EXPECT_EQ(screen().candidates().size(), 9u);
}

TEST_F(FortunePickTest, ClosingDuringTheHighlightKeepsThePickAndAPickMadeElsewhereShowsAtOnce) {
  Open<JoyfulFortunePickUI>({.selectedIndex = 0});
  TapButton("btnp开始抓周");
  const int pick = Infant(0).fortunePickId();
  ASSERT_NE(pick, 0);
  TapButton("btnpClose");
  Open<JoyfulFortunePickUI>({.selectedIndex = 0});
  EXPECT_EQ(ShownStage(), State::Result);
  EXPECT_FALSE(Visible("btnp开始抓周"));
  EXPECT_TRUE(Sees("蹒跚着爬向"));

  Open<JoyfulFortunePickUI>({.selectedIndex = 1});
  ASSERT_EQ(ShownStage(), State::None);
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Called directly, not through the start button, while the screen is open: the screen must
  // follow the change by itself, from None to Result with no highlight between.
  RoleProtocol::RandomFortunePick(made.infants[1], all);
  EXPECT_EQ(ShownStage(), State::Result);
  EXPECT_TRUE(Visible("textp抓周结果"));
}

}  // namespace
}  // namespace qelmara
