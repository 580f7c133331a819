/*
 * Shows the matchmakers for one candidate, takes the hire and, after a timed progress notice,
 * resolves the courtship. isMatching_ is set from a successful hire until the notice ends and
 * blocks both closing and hiring again. A failed courtship leads back to the candidates, and a
 * successful one just closes this screen.
 */
#include "ui/screens/people/marriage/matchmaking/select_matchmaker_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/diagnostics/log.h"
#include "config/tables/tb_matchmaker_main.h"
#include "core/notify/notify_manager.h"
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "views/select_matchmaker_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SelectMatchmakerUI);

namespace {

constexpr float kCourtshipSeconds = 3;

}  // namespace

void SelectMatchmakerUI::OnInit() {
  // Going back keeps the candidates, as after a failed courtship.
  uiView().btnpClose.OnClick([this] {
    // Leaving is ignored during the courtship, since the pending callback still uses this screen
    // and its candidate.
    if (!isMatching_) OnBackClick();
  });
  for (const cfg::MatchmakerMain& row : Table<cfg::TbMatchmakerMain>().DataList()) cfgList_.push_back(&row);
  // Fixes the card order by Id, whatever order the table has.
  std::ranges::stable_sort(cfgList_, {}, &cfg::MatchmakerMain::Id);
}

void SelectMatchmakerUI::OnShow() {
  const SelectMatchmakerUIParam* param = uiParam();
  if (param == nullptr || param->matchInfo == nullptr) {
    LogError("[SelectMatchmakerUI] 未选择说媒对象");
    return Close();
  }
  matchInfo_ = param->matchInfo;
  const AtlasBinder atlas = uiView().atlasBinder();
  uiView().goSelectMatchmakerBox.Fill(cfgList_, [this, &atlas](auto& card, const cfg::MatchmakerMain* row) {
    card.btnp说媒.OnClick([this, row] { OnHireClick(*row); });
    card.textpName.SetText(row->Name);
    card.img媒婆.SetSprite(atlas.GetSprite(row->ResName));
    card.textp能力.SetText(row->Desc);
    card.textp说媒成功率.SetText(fmt::format("提高{}%的说媒成功率", row->AddSuccessRate));
    card.textp消费.SetText(row->Price.GetText());
  });
}

void SelectMatchmakerUI::OnHireClick(const cfg::MatchmakerMain& matchmaker) {
  // The flag is tested before TryHire, so a second click during the courtship never reaches the
  // hire. A refused hire leaves the flag unset and the cards usable.
  if (isMatching_ || !MatchmakerCourtship::TryHire(matchmaker)) return;
  isMatching_ = true;
  NotifyManager::Instance().ShowProgress("说媒中...", kCourtshipSeconds,
                                         [this, id = matchmaker.Id] { ReadyMatch(id); });
}

void SelectMatchmakerUI::ReadyMatch(int matchmakerId) {
  // Cleared before the early returns, so that every outcome leaves the screen able to close and
  // hire again.
  isMatching_ = false;
  const cfg::MatchmakerMain* matchmaker = Table<cfg::TbMatchmakerMain>().Get(matchmakerId);
  if (matchmaker == nullptr) return;
  const MarryMatchInfoPtr candidate = matchInfo_;
  if (!MatchmakerCourtship::ReadyMatch(*matchmaker, candidate)) return OnBackClick();
  Close();
}

void SelectMatchmakerUI::OnBackClick() {
  Close();
  UIManager::Instance().Show<SelectMarryUI>({.ContainMatchInfos = true});
}

}  // namespace qelmara
