/*
 * Lists the historic scenic sites by level and then by restoration level, with a button to flip
 * each direction. RebuildList sorts the sites and keeps their unit ids in list, from which the
 * scroll view takes its row count. RenderBox turns an id back into a site whenever a row is drawn,
 * and the row's button does so once more when clicked.
 */
#include "ui/screens/estate_economy/summary/summary_historic_scenic_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_sort_mark.h"
#include "views/summary_historic_scenic_box_view.h"
#include "views/summary_historic_scenic_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SummaryHistoricScenicUI);

void SummaryHistoricScenicUI::OnInit() {
  auto& view = uiView();
  view.sv总览.Bind([this](SummaryHistoricScenicBoxView& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(list.size()); });
  view.btnp名胜等级排序.OnClick([this] {
    levelAscending = !levelAscending;
    RebuildList();
  });
  view.btnp修缮等级排序.OnClick([this] {
    restoreAscending = !restoreAscending;
    RebuildList();
  });
}

void SummaryHistoricScenicUI::OnShow() {
  // The flags outlive a close, so a choice made during an earlier show is dropped here, ahead of
  // the sort that reads them.
  levelAscending = true;
  restoreAscending = true;
  RebuildList();
}

void SummaryHistoricScenicUI::RebuildList() {
  std::vector<BuildHistoricScenic*> sites = BuildManager::Instance().GetHistoricScenicBuildList();
  // Restoration counts between sites of equal level, and the unit id makes the order total. With
  // level descending and restoration ascending, (level 1, restoration 4), (3, 2), (3, 0) becomes
  // (3, 0), (3, 2), (1, 4).
  std::stable_sort(sites.begin(), sites.end(), [this](const BuildHistoricScenic* a, const BuildHistoricScenic* b) {
    if (a->level() != b->level()) return levelAscending ? a->level() < b->level() : a->level() > b->level();
    if (a->restoreLevel() != b->restoreLevel())
      return restoreAscending ? a->restoreLevel() < b->restoreLevel() : a->restoreLevel() > b->restoreLevel();
    return a->unitId() < b->unitId();
  });
  // The ids must be in place before ForceUpdate, since both the row count and RenderBox read list.
  list.clear();
  for (const BuildHistoricScenic* site : sites) list.push_back(site->unitId());
  ShowSortMark(uiView().img名胜等级排序, levelAscending);
  ShowSortMark(uiView().img修缮等级排序, restoreAscending);
  uiView().sv总览.ForceUpdate();
}

void SummaryHistoricScenicUI::RenderBox(SummaryHistoricScenicBoxView& box, int index) {
  BuildManager& buildings = BuildManager::Instance();
  const BuildUnitId unitId = list[index];
  const BuildHistoricScenic* site = buildings.GetHistoricScenicBuild(unitId);
  if (site == nullptr) return;
  box.textp名称.SetText(site->buildName());
  box.textp名胜等级.SetText(fmt::format("{0}级", site->level()));
  box.textp修缮等级.SetText(fmt::format("{0}级", site->restoreLevel()));
  box.reddotDot.RefreshWithCount(buildings.historicScenicComponent().IsHistoricScenicTips(unitId) ? 1 : 0);
  // Capturing the id by value keeps the handler independent of this row's index, which a later
  // sort may give to another site.
  box.btnp前往.OnClick([unitId] {
    const BuildHistoricScenic* target = BuildManager::Instance().GetHistoricScenicBuild(unitId);
    if (target == nullptr) return;
    CameraUtils::CameraFocus(target->pos());
    UIManager::Instance().Show<HistoricScenicMainUI>({.buildUnitId = unitId});
  });
}

}  // namespace qelmara
