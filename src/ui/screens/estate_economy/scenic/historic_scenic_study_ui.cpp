/*
 * Shows a scenic site's study places, the youths in them and the price of adding more. OnInit
 * reads the largest capacity from the config table, and that fixes how many boxes are drawn;
 * OnShow sets the site id and fills the tab. Restoration and tour events call RefreshContent,
 * whose null test covers the refresh methods that dereference the site unchecked.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_study_ui.h"

#include <fmt/format.h>
#include "config/tables/tb_historic_scenic_study_single.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_overview_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/historic_scenic_study_box_view.h"
#include "views/historic_scenic_study_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicStudyUI);

BuildHistoricScenic* HistoricScenicStudyUI::mainBuild() const {
  return BuildManager::Instance().GetHistoricScenicBuild(buildUnitId);
}

void HistoricScenicStudyUI::OnInit() {
  const auto& rows = Table<cfg::TbHistoricScenicStudySingle>().DataList();
  // Takes the last row's capacity as the maximum, which relies on the table being ordered by
  // rising capacity. An empty table gives 0: no boxes are drawn and the slider stays at zero.
  maxCount = rows.empty() ? 0 : rows.back().StudyTourCapacity;
  auto& view = uiView();
  view.btnp提升等级.OnClick([this] { BuildProtocol::UpgradeHistoricScenicRestoreLevel(buildUnitId); });
  view.btnp游学总览.OnClick([] { UIManager::Instance().Show<HistoricScenicStudyOverviewUI>(); });
  view.btnp修缮介绍.OnClick(
      [] { NotifyManager::Instance().SimpleNotify("玩法介绍", "升级可提高游历容量，容纳更多子弟前来游学。"); });
  Listen<HistoricScenicEvent>([this](const HistoricScenicEvent& e) {
    using T = HistoricScenicEvent::EventType;
    if (e.eventType == T::RestoreLvUp || e.eventType == T::StudyTour) RefreshContent();
  });
}

void HistoricScenicStudyUI::OnShow() {
  const HistoricScenicStudyUIParam* param = uiParam();
  if (param == nullptr) return Close();
  buildUnitId = param->buildUnitId;
  RefreshContent();
}

void HistoricScenicStudyUI::RefreshContent() {
  if (mainBuild() == nullptr) return;
  RefreshRestore();
  RefreshStudent();
  RefreshBottom();
}

void HistoricScenicStudyUI::RefreshRestore() {
  const BuildHistoricScenic& site = *mainBuild();
  auto& view = uiView();
  view.textp游学容量.SetText(fmt::format("游历容量：{0}", site.studyCapacity()));
  // The cast keeps the division from being done in integers: 3 places out of 6 give 0.5, not 0.
  // The test on maxCount avoids dividing by zero.
  view.slider游学人数.SetValueWithoutNotify(maxCount > 0 ? static_cast<float>(site.studyCapacity()) / maxCount : 0);
  view.reddot提升等级.RefreshWithCount(0);
  const bool top = site.restoreLevel() == site.maxRestoreLevel();
  view.btnp提升等级.SetActive(!top);
  view.gray提升等级.SetActive(!top);
  view.go已满级.SetActive(top);
  // At the top level the upgrade button is hidden, so its price and grey state need no update.
  if (top) return;
  const cfg::HistoricScenicStudySingle* row = site.studyCfg();
  if (!site.IsOccupied()) {
    view.textp升级消耗.SetText("<color=#B64E48>占据后方可修缮");
  } else if (row != nullptr) {
    const bool enough = ItemManager::Instance().CheckItemEnough(row->LvUpNeedConsume);
    view.textp升级消耗.SetText((enough ? "<color=#7FC97D>" : "<color=#B64E48>") + row->LvUpNeedConsume.GetText());
  }
  view.gray提升等级.SetIsGray(!site.IsOccupied());
}

// Draws a box for each place the site could ever have, in one of three states. With maxCount 6, a
// capacity of 4 and two youths, boxes 0 and 1 show youths, 2 and 3 are empty and 4 and 5 are
// locked.
void HistoricScenicStudyUI::RefreshStudent() {
  auto& pool = uiView().goHistoricScenicStudyBox;
  pool.StartRender();
  for (int i = 0; i < maxCount; ++i) {
    pool.Render([this](HistoricScenicStudyBoxView& box, bool isFirstUse) {
      if (isFirstUse) {
        box.btnp头像.OnClick([this, &box] {
          // The handler is set once and outlives this refresh, so it looks up the site and the
          // youth again at the tap; an empty or locked place lies past the end of the list and
          // does nothing.
          const BuildHistoricScenic* site = mainBuild();
          if (site == nullptr || box.boxIndex >= site->studyRoleIdList().size()) return;
          UIManager::Instance().Show<RoleUI>(
              {.roleId = site->studyRoleIdList()[box.boxIndex], .familyRelationTab = RoleUIFamilyRelationTab::Son});
        });
      }
      const BuildHistoricScenic& site = *mainBuild();
      const int index = box.boxIndex;
      const bool open = index < site.studyCapacity();
      // A youth is looked up only for an open place that the list reaches. If the role is not
      // found, the place is drawn as empty.
      const RoleBasic* youth = open && index < site.studyRoleIdList().size()
                                   ? RoleManager::Instance().GetRole(site.studyRoleIdList()[index])
                                   : nullptr;
      box.go锁.SetActive(!open);
      box.go人.SetActive(youth != nullptr);
      box.go空.SetActive(open && youth == nullptr);
      if (youth == nullptr) return;
      box.avatarRoleMask.Fill(youth->id());
      box.textp名字.SetText(youth->fullName());
      box.textp礼.SetText(youth->GetRites());
      box.textp乐.SetText(youth->GetArt());
      box.textp射.SetText(youth->GetArchery());
      box.textp御.SetText(youth->GetCharioteering());
      box.textp书.SetText(youth->GetCalligraphy());
      box.textp数.SetText(youth->GetMath());
    });
  }
  pool.EndRender();
}

void HistoricScenicStudyUI::RefreshBottom() {
  uiView().go按钮区.SetActive(true);
  // The overview covers more than this site, so its dot asks about any site, unlike the main
  // window's study dot, which passes a site id.
  uiView().reddot游学总览.RefreshWithCount(BuildManager::Instance().historicScenicComponent().AnyCanStudyTour() ? 1
                                                                                                                : 0);
}

}  // namespace qelmara
