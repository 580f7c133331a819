/*
 * Checks which boards the leaderboard screen lists, which it marks as holding the player, and what
 * a board does with and without a login. Scores go in through the service, and the screen is then
 * read by row number, counted from 0.
 */
#include "ui/screens/main/leaderboards/rank_main_ui.h"
#include "platform/tap_tap_engine.h"
#include "platform/tap_tap_leaderboard_service.h"
#include "support/ui/screen_test.h"
#include "ui/screens/popups/notify_ui.h"

namespace qelmara {
namespace {

class RankMainUITest : public ScreenTest {
 protected:
  void SetUp() override { Launch(); }

  void LogIn() {
    TapTapEngine::Instance().StartLogin();
    WaitUntil([] { return TapTapEngine::Instance().isLoggedIn(); });
  }

  void Submit(std::vector<ScoreItem> scores) {
    const auto submitted = TapTapLeaderboardService::Instance().SubmitScores(std::move(scores));
    WaitUntil([&] { return submitted.isDone(); });
  }

  // The mark sits beside the board's name.
  bool IsMarked(int row) {
    // Starts from the nth name and looks among its parent's nodes, so the mark belongs to that
    // row. A missing mark and a hidden one both count as unmarked.
    const engine::Node* mark = Find(UIDefines::RankMainUI, "textp名字", row).parent()->Find("go已上榜");
    return mark != nullptr && mark->activeInHierarchy();
  }
};

TEST_F(RankMainUITest, ListsEveryBoardAndMarksThoseThePlayerIsOn) {
  LogIn();
  Submit({{"longest_heritage", 12}});
  // Submit waits for each answer, so 9 surely arrives after 12.
  Submit({{"longest_heritage", 9}});
  Open<RankMainUI>();
  WaitUntil([this] { return IsMarked(1); });
  EXPECT_FALSE(IsMarked(0));
  EXPECT_TRUE(Sees("田连阡陌"));
  EXPECT_NO_THROW(Find(UIDefines::RankMainUI, "textp名字", 10));
  // Rows 0 to 10 exist and 11 does not: eleven boards.
  EXPECT_ANY_THROW(Find(UIDefines::RankMainUI, "textp名字", 11));

  Tap(UIDefines::RankMainUI, "btnp总榜", 1);
  EXPECT_TRUE(IsShown<NotifyUI>());
  EXPECT_TRUE(Sees("源远流长"));
  // A later, smaller figure leaves the best on the board, and the board says so.
  EXPECT_TRUE(Sees("第一名　我　12"));
  EXPECT_TRUE(Sees("榜上只记本机玩家，不记世间他族；所记为各人历年最好的成绩："));
}

TEST_F(RankMainUITest, WithoutALoginMarksNothingAndABoardAsksForTheLogin) {
  Open<RankMainUI>();
  Step(5);
  EXPECT_FALSE(IsMarked(1));
  Tap(UIDefines::RankMainUI, "btnp好友", 0);
  // No test code starts this login; the tap does.
  WaitUntil([] { return TapTapEngine::Instance().isLoggedIn(); });
  EXPECT_FALSE(IsShown<NotifyUI>()) << "the board opens only once the player asks again";
}

}  // namespace
}  // namespace qelmara
