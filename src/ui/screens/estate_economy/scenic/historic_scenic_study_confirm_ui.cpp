/*
 * Lists the results of the study tours, one box per settlement entry, and closes on either button.
 * HistoricScenicScreenPresenter opens it, passing the list in through the screen parameter.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_study_confirm_ui.h"

#include "config/enums/history_sub_type.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/historic_scenic_study_confirm_box_view.h"
#include "views/historic_scenic_study_confirm_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicStudyConfirmUI);

void HistoricScenicStudyConfirmUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp按钮.OnClick([this] { Close(); });
}

void HistoricScenicStudyConfirmUI::OnShow() {
  const HistoricScenicStudyConfirmUIParam* param = uiParam();
  if (param == nullptr) return Close();
  // The screen keeps its own copy and fills the boxes from that.
  settleList = param->settleList;
  uiView().goHistoricScenicStudyConfirmBox.Fill(
      settleList, [](HistoricScenicStudyConfirmBoxView& box, const StudyTourSettleInfo& info) {
        const RoleBasic* youth = RoleManager::Instance().GetRole(info.RoleId);
        // A role that can no longer be found still gets a box: the avatar is hidden and the name
        // and story are blank, since FormatEntry needs the role. The outcome type comes from the
        // entry itself and is shown regardless.
        box.avatarRoleMask.SetActive(youth != nullptr);
        if (youth != nullptr) box.avatarRoleMask.Fill(youth->id());
        box.textp角色名字.SetText(youth != nullptr ? youth->fullName() : "");
        box.textp机遇描述.SetText(youth != nullptr ? RoleChronicleUtils::FormatEntry(info.Entry, *youth) : "");
        box.textp机遇类型.SetText(cfg::ToString(info.SubType));
      });
}

void HistoricScenicScreenPresenter::ShowStudyTourSettlement(const std::vector<StudyTourSettleInfo>& settleList) {
  UIManager::Instance().Show<HistoricScenicStudyConfirmUI>({.settleList = settleList});
}

}  // namespace qelmara
