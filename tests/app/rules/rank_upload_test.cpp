/*
 * Ends game turns against a local platform and counts the leaderboards that received a score. The
 * first test holds the link's answers to show the batches one by one; the second goes through the
 * conditions under which nothing may be sent.
 */
#include <gtest/gtest.h>

#include "app/rules/local_platform.h"
#include "base/routines/frame_clock.h"
#include "config/tables/tb_rank_main.h"
#include "core/scene_values.h"
#include "gameplay/progress/rank_manager.h"
#include "platform/tap_tap_engine.h"
#include "support/compliance_limit.h"
#include "support/recorders/log_capture.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

void Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) FrameClock::Step();
}

// Every kind of score, a board the game does not know and one without a link.
class RankUploadTest : public testing::Test {
 protected:
  RankUploadTest() {
    std::vector<cfg::RankMain> rows;
    for (int id = 1; id <= 12; ++id)
      rows.push_back({.Id = id, .Name = "榜", .TapLinkId = "board" + std::to_string(id)});
    rows.push_back({.Id = 13, .Name = "无链接"});
    SetRows<cfg::TbRankMain>(std::move(rows));
    MakePlayerClan();
    LocalPlatform::Instance().PlugIn();
  }

  static void LogIn() {
    TapTapEngine::Instance().StartLogin();
    for (int frame = 0; frame < 60 && !TapTapEngine::Instance().isLoggedIn(); ++frame) Step(1);
    ASSERT_TRUE(TapTapEngine::Instance().isLoggedIn());
  }
  // Anything but an object counts as 0, which covers a record not yet written.
  static std::size_t Boards() {
    const auto boards = LocalLink::ReadRecord("leaderboards");
    return boards.is_object() ? boards.size() : 0;
  }

  LocalLink& link = LocalPlatform::Instance().link;
};

TEST_F(RankUploadTest, TheYearsScoresGoFiveAtATimeEachBatchAfterThePreviousAnswered) {
  LogIn();
  link.holdsAnswers = true;
  const LogCapture log;
  RankManager::Instance().GameTurnEnd();
  Step(5);
  // The first batch is recorded although its answers are held; the second waits for them.
  EXPECT_EQ(Boards(), 5u);
  link.holdsAnswers = false;
  Step(10);
  // Thirteen rows less ids 12 and 13 leave 11, sent as 5, 5 and 1.
  EXPECT_EQ(Boards(), 11u) << "neither the unknown board nor the one without a link";
  EXPECT_TRUE(log.Has("[RankManager] unknown TbRankMain id=12"));
}

TEST_F(RankUploadTest, NothingGoesUpWithoutAnAccountThatPassedOrInADebugGame) {
  RankManager::Instance().GameTurnEnd();
  Step(5);
  EXPECT_EQ(Boards(), 0u);

  LogIn();
  // With the login done, the debug flag is the only thing left to stop the upload.
  SceneValues::Current().isDebug = true;
  RankManager::Instance().GameTurnEnd();
  Step(5);
  EXPECT_EQ(Boards(), 0u);

  // Cleared again so that the last check rests on the compliance limit alone.
  SceneValues::Current().isDebug = false;
  ReachComplianceLimit(1050);
  Step(2);
  RankManager::Instance().GameTurnEnd();
  Step(5);
  EXPECT_EQ(Boards(), 0u);
}

}  // namespace
}  // namespace qelmara
