/*
 * Lists the leaderboards from the config table and opens the platform's page for the row whose
 * button is pressed. Rows are drawn first with their marks hidden; a coroutine then asks the
 * platform about each linked board and sets the marks as answers come. It carries the show version
 * it started with, so after a close or a new show its next answer ends it before a row is touched.
 */
#include "ui/screens/main/leaderboards/rank_main_ui.h"

#include "base/ranges.h"
#include "core/scene_values.h"
#include "platform/tap_tap_engine.h"
#include "platform/tap_tap_leaderboard_service.h"
#include "ui/screens/main/leaderboards/rank_box.h"
#include "views/rank_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RankMainUI);

void RankMainUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void RankMainUI::OnShow() {
  ++showVersion_;
  RefreshContent();
}

void RankMainUI::OnClose() { ++showVersion_; }

void RankMainUI::RefreshContent() {
  cfgList_ = Table<cfg::TbRankMain>().DataList();
  auto& rows = uiView().goRankBox;
  rows.StartRender();
  for (int i = 0; i < std::ssize(cfgList_); ++i) {
    rows.Render([&](RankBox& box, bool created) { RenderRankBox(box, created, i); });
  }
  rows.EndRender();
  uiView().go无排行榜.SetActive(cfgList_.empty());
  uiView().scroll排行榜.ScrollToTop();
  StartRoutine(RefreshOnBoardStatesAsync(showVersion_));
}

void RankMainUI::RenderRankBox(RankBox& box, bool created, int index) {
  if (index < 0 || index >= std::ssize(cfgList_)) return;
  box.currentCfg = cfgList_[index];
  box.textp名字.SetText(box.currentCfg->Name);
  // Handlers are bound once per box and capture the box, not the record, so a reused row opens the
  // board it shows now.
  if (created) {
    box.btnp总榜.OnClick([&box] { OpenLeaderboard(box, false); });
    box.btnp好友.OnClick([&box] { OpenLeaderboard(box, true); });
  }
  box.go已上榜.SetActive(false);
}

void RankMainUI::OpenLeaderboard(const RankBox& box, bool friendsOnly) {
  if (!box.currentCfg || box.currentCfg->TapLinkId.empty()) return;
  TapTapLeaderboardService::Instance().OpenLeaderboard(friendsOnly, box.currentCfg->TapLinkId);
}

Routine RankMainUI::RefreshOnBoardStatesAsync(int version) {
  const TapTapEngine& engine = TapTapEngine::Instance();
  if (!engine.isLoggedIn() || SceneValues::Current().isDebug) co_return;
  const std::string player = engine.account()->unionId;
  // Answers are matched to rows by index, so the loop keeps its own copy of the list across the
  // waits.
  const std::vector<cfg::RankMain> boards = cfgList_;
  // One after another: the platform limits how fast it is asked.
  for (int i = 0; i < std::ssize(boards); ++i) {
    if (boards[i].TapLinkId.empty()) continue;
    const auto answer = TapTapLeaderboardService::Instance().LoadCurrentPlayerScore(false, boards[i].TapLinkId);
    const std::optional<ScorePage> page = co_await answer;
    // A missing page ends the whole pass, and the boards after it keep their marks hidden.
    if (version != showVersion_ || !page) co_return;
    const bool isOnBoard =
        std::ranges::any_of(page->scores, [&](const RankedScore& score) { return score.unionId == player; });
    uiView().goRankBox[i].go已上榜.SetActive(isOnBoard);
  }
}

}  // namespace qelmara
