/*
 * Hosts the level tab and the study tab of one scenic site and decides which of them is showing.
 * OnShow settles the tab and the site id, fills the title and calls RefreshContent, which marks
 * the tab buttons, updates the red dots and hands the site id to the chosen child screen.
 * SwitchTab goes through the same RefreshContent, so buildUnitId must be set before either path
 * runs.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"

#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_level_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_ui.h"
#include "views/historic_scenic_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicMainUI);

HistoricScenicLevelUI* HistoricScenicMainUI::levelUI() const { return GetChild<HistoricScenicLevelUI>(); }
HistoricScenicStudyUI* HistoricScenicMainUI::studyUI() const { return GetChild<HistoricScenicStudyUI>(); }

void HistoricScenicMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp古迹详情.OnClick([this] { SwitchTab(UIDefines::HistoricScenicLevelUI); });
  view.btnp子弟游学.OnClick([this] { SwitchTab(UIDefines::HistoricScenicStudyUI); });
  // Any scenic event may change what can be explored or toured, so the type is not tested. Only
  // the red dots are redrawn, since the tabs listen for their own events.
  Listen<HistoricScenicEvent>([this](const HistoricScenicEvent&) { RefreshRedDots(); });
}

void HistoricScenicMainUI::OnShow() {
  const HistoricScenicMainUIParam* param = uiParam();
  if (param == nullptr) return Close();
  // Any value other than the study tab becomes the level tab, so curTab_ holds one of these two
  // and RefreshContent can treat "not level" as study.
  curTab_ = param->openType == UIDefines::HistoricScenicStudyUI ? UIDefines::HistoricScenicStudyUI
                                                                : UIDefines::HistoricScenicLevelUI;
  buildUnitId = param->buildUnitId;
  const BuildHistoricScenic* site = BuildManager::Instance().GetHistoricScenicBuild(buildUnitId);
  if (site == nullptr) return Close();
  uiView().textp标题.SetText(site->buildName());
  uiView().go占据.SetActive(site->IsOccupied());
  RefreshContent();
}

void HistoricScenicMainUI::SwitchTab(UIDefines tab) {
  // Tapping the tab already open does nothing, so the child is not shown a second time.
  if (tab == curTab_) return;
  curTab_ = tab;
  RefreshContent();
}

void HistoricScenicMainUI::RefreshRedDots() {
  const BuildHistoricScenicComponent& sites = BuildManager::Instance().historicScenicComponent();
  uiView().reddot古迹详情.RefreshWithCount(sites.CanExplore(buildUnitId) ? 1 : 0);
  uiView().reddot子弟游历.RefreshWithCount(sites.CanStudyTour(buildUnitId) ? 1 : 0);
}

void HistoricScenicMainUI::RefreshContent() {
  const bool level = curTab_ == UIDefines::HistoricScenicLevelUI;
  uiView().btnp古迹详情.SetSelected(level);
  uiView().btnp子弟游学.SetSelected(!level);
  RefreshRedDots();
  HistoricScenicLevelUI* levelTab = levelUI();
  HistoricScenicStudyUI* studyTab = studyUI();
  // The tab being left is dealt with first, then the chosen one is shown with the site id. Each
  // child is tested for null separately, so one missing tab does not stop the other.
  if (level) {
    if (studyTab != nullptr) studyTab->ForceRefresh(false);
    if (levelTab != nullptr) levelTab->Show(HistoricScenicLevelUIParam{buildUnitId});
  } else {
    if (levelTab != nullptr) levelTab->ForceRefresh(false);
    if (studyTab != nullptr) studyTab->Show(HistoricScenicStudyUIParam{buildUnitId});
  }
}

}  // namespace qelmara
