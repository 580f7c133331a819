/*
 * Pairs a clan member with an outsider for a proposal and settles who joins whose family. OnShow
 * resets the choice and may preselect a member; after that the list sets selectedMyRoleId_ and the
 * two form buttons set marriageForm_. Each change redraws what depends on it, and the propose
 * button passes both ids and the form to MarriagePickRules. Roles are held by id and looked up
 * again at each refresh.
 */
#include "ui/screens/people/marriage/role_marry_select_ui.h"

#include <fmt/format.h>

#include "core/notify/notify_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/marriage/proposal/marriage_pick_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/marriage/partner_picker_support.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "views/role_marry_select_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleMarrySelectUI);

void RoleMarrySelectUI::OnInit() {
  RoleMarrySelectUIView& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  // The two buttons act as one switch over marriageForm_: the groom stays with his own family, or
  // joins the bride's.
  view.btnp男方不入赘.OnClick([this] { SetForm(MarriageForm::TakeWife); });
  view.btnp男方入赘.OnClick([this] { SetForm(MarriageForm::Uxorilocal); });
  view.btnp提亲.OnClick([this] { OnProposeClick(); });
}

void RoleMarrySelectUI::OnShow() {
  const RoleMarrySelectUIParam* param = uiParam();
  const RoleBasic* target = param != nullptr ? RoleManager::Instance().GetRole(param->roleId) : nullptr;
  if (target == nullptr || target->isDead()) return Close();
  targetRoleId_ = target->id();
  // Reset on each show, so a choice made for an earlier target does not carry over.
  marriageForm_ = MarriageForm::TakeWife;
  selectedMyRoleId_ = 0;
  const RoleBasic* locked = RoleManager::Instance().GetRole(param->lockedMyRoleId);
  // The suggested member is preselected only if free to take a primary spouse, of the opposite sex
  // and not close kin. Otherwise the id stays 0 and the form TakeWife, and the player picks from
  // the list.
  if (locked != nullptr && locked->CanPrimaryMarry() && locked->isMale() != target->isMale() &&
      !GenealogyRules::IsCloseKinForbidden(locked, target)) {
    selectedMyRoleId_ = locked->id();
    marriageForm_ = MarryFlowUtils::ResolveDefaultMarriageForm(locked);
  }

  RoleMarrySelectUIView& view = uiView();
  view.goRoleSelectGeneralBox.SetActive(true);
  // The list comes from the caller's query unchanged. The preselected id is passed along so that
  // the box and selectedMyRoleId_ start out in agreement.
  view.goRoleSelectGeneralBox.Refresh(
      &param->queryParam, [this](RoleId id) { OnSelectRole(id); }, view.atlasBinder(), selectedMyRoleId_, false, true);
  view.avatar求亲对象.Fill(target->MainInfo());
  view.textp名字.SetText(target->fullName());
  view.textp年龄.SetText(fmt::format("{}岁", target->yearAge()));
  RefreshDifficulty();
  RefreshForm();
}

void RoleMarrySelectUI::OnSelectRole(RoleId roleId) {
  if (RoleManager::Instance().GetRole(roleId) == nullptr) return;
  // The form is deliberately not touched: picking another member keeps the form currently set,
  // unlike a preselection, which takes that member's default.
  selectedMyRoleId_ = roleId;
  uiView().goRoleSelectGeneralBox.SetSelectedRoleId(roleId);
  RefreshForm();
  RefreshDifficulty();
}

void RoleMarrySelectUI::SetForm(MarriageForm form) {
  marriageForm_ = form;
  // The difficulty is not redrawn, as its calculation takes the two roles and not the form.
  RefreshForm();
}

void RoleMarrySelectUI::RefreshForm() {
  RoleMarrySelectUIView& view = uiView();
  const bool uxorilocal = marriageForm_ == MarriageForm::Uxorilocal;
  // A form other than Uxorilocal lights the first button, so exactly one of the two is selected.
  view.btnp男方不入赘.SetSelected(!uxorilocal);
  view.btnp男方入赘.SetSelected(uxorilocal);
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* target = roles.GetRole(targetRoleId_);
  view.textp入赘提示.SetText(target != nullptr ? MarriagePickRules::FormTip(*target, marriageForm_) : std::string());
  // The member may be null while nobody is chosen; the bloodlines and the difficulty are still
  // requested with the target alone.
  PartnerPickerSupport::FillBloodlines(view, roles.GetRole(selectedMyRoleId_), target, marriageForm_);
}

void RoleMarrySelectUI::RefreshDifficulty() {
  RoleManager& roles = RoleManager::Instance();
  const int difficulty =
      MarryUtils::CalcProposeMatchmakingDifficulty(roles.GetRole(targetRoleId_), roles.GetRole(selectedMyRoleId_));
  uiView().textp说媒难度.SetText(MarryUtils::FormatMatchmakingDifficultyText(difficulty));
}

void RoleMarrySelectUI::OnProposeClick() {
  // Closing is left to the callback, so the screen does not close by itself when the button is
  // pressed.
  MarriagePickRules::Propose(selectedMyRoleId_, targetRoleId_, marriageForm_, [this] { Close(); });
}

}  // namespace qelmara
