/*
 * Lists the youths waiting for a study tour across the sites and offers to send them all at once,
 * the plain way or the paid perfect way. RefreshContent rebuilds pendingList, then picks one of
 * three states: tours not open yet, youths waiting, or nobody waiting. The scrolling list reads
 * its length and rows straight from pendingList, so it is updated last. A StudyTour event runs the
 * whole refresh again.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_study_overview_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_historic_scenic_level_main.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/historic_scenic_study_overview_ui_view.h"
#include "views/scenic_study_overview_box_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicStudyOverviewUI);

void HistoricScenicStudyOverviewUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  // The flag picks the perfect tour; no youths are passed, so pendingList serves only for display
  // and the price.
  view.btnp普通游学.OnClick([] { BuildProtocol::HistoricScenicStartStudyAll(false); });
  view.btnp完美游学.OnClick([] { BuildProtocol::HistoricScenicStartStudyAll(true); });
  // Both callbacks read pendingList when they are called, so after each change to it sv主体 needs a
  // ForceUpdate to show the new rows.
  view.sv主体.Bind([this](ScenicStudyOverviewBoxView& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(pendingList.size()); });
  Listen<HistoricScenicEvent>([this](const HistoricScenicEvent& e) {
    if (e.eventType == HistoricScenicEvent::EventType::StudyTour) RefreshContent();
  });
}

void HistoricScenicStudyOverviewUI::RefreshContent() {
  const BuildHistoricScenicComponent& sites = BuildManager::Instance().historicScenicComponent();
  // Emptied before collecting, so that entries from the previous refresh cannot stay in the list.
  pendingList.clear();
  sites.CollectPendingStudyTourEntries(pendingList);
  auto& view = uiView();
  view.textp游历人数.SetText(fmt::format("本年共{0}人游历", pendingList.size()));
  // Shared by the two states with nothing to send: the hint takes the place of the buttons and
  // both red dots go out.
  const auto hide = [&view](const std::string& hint) {
    view.go按钮区.SetActive(false);
    view.textp提示.SetActive(true);
    view.textp提示.SetText(hint);
    view.reddot普通游历.RefreshWithCount(0);
    view.reddot完美游历.RefreshWithCount(0);
  };
  // Tours open on the named turn itself: if that were 3, turns 1 and 2 would show the hint and
  // turn 3 would go on to the branches below. This test comes first, so youths already waiting do
  // not bring the buttons up early.
  if (CurrentTurn() < GlobalDefines::游历开放回合数) {
    hide(fmt::format("第{0}年开放游历", GlobalDefines::游历开放回合数));
  } else if (!pendingList.empty()) {
    view.go按钮区.SetActive(true);
    view.textp提示.SetActive(false);
    view.reddot普通游历.RefreshWithCount(1);
    view.reddot完美游历.RefreshWithCount(1);
    // The price depends on how many youths are waiting, so it is worked out anew on each refresh.
    // Too little in stock only turns the text red; the button stays active.
    const cfg::ItemPrice cost = BuildProtocol::GetPerfectStudyTourCost(static_cast<int>(pendingList.size()));
    const bool enough = ItemManager::Instance().CheckItemEnough(cost);
    view.textp完美价格.SetText((enough ? "<color=#7FC97D>" : "<color=#B64E48>") + cost.GetText());
  } else {
    const auto list = BuildManager::Instance().GetHistoricScenicBuildList();
    // An empty list has two causes. One site whose last tour was this turn is enough to report the
    // year's tours as done; otherwise the hint says there is no one to send.
    const bool doneThisYear = std::any_of(list.begin(), list.end(), [](const BuildHistoricScenic* site) {
      return site->lastStudyIndex() == CurrentTurn();
    });
    hide(doneThisYear ? "本年度游历完成" : BuildProtocol::NoStudyTourTip);
  }
  view.sv主体.ForceUpdate();
}

void HistoricScenicStudyOverviewUI::RenderBox(ScenicStudyOverviewBoxView& box, int index) {
  const auto& [roleId, unitId] = pendingList[index];
  const RoleBasic* youth = RoleManager::Instance().GetRole(roleId);
  box.avatarRoleMask.SetActive(youth != nullptr);
  if (youth != nullptr) box.avatarRoleMask.Fill(roleId);
  box.textp名字.SetText(youth != nullptr ? youth->fullName() : "");
  // Site, building row and level row are each looked up separately, and whichever is missing
  // blanks only its own part of the box.
  const BuildHistoricScenic* site = BuildManager::Instance().GetHistoricScenicBuild(unitId);
  const cfg::BuildMain* main = site != nullptr ? Table<cfg::TbBuildMain>().GetOrDefault(site->buildId()) : nullptr;
  box.textp名胜名称.SetText(main != nullptr ? main->Name : "");
  const cfg::HistoricScenicLevelMain* row =
      site != nullptr ? Table<cfg::TbHistoricScenicLevelMain>().GetOrDefault(site->buildId()) : nullptr;
  const bool hasIcon = row != nullptr && !row->IconResName.empty();
  box.img名胜图标.SetActive(hasIcon);
  if (hasIcon) box.img名胜图标.SetSprite(row->IconResName);
}

}  // namespace qelmara
