/*
 * Fills the portrait box of one relative and opens that person's sheet on a normal click.
 * SetRoleId stores the id and the sex and redraws at once; the sex counts only when the id has no
 * role, to choose the figure. The click reads the stored id when it happens, so it follows later
 * SetRoleId calls.
 */
#include "ui/screens/people/family_relation_box.h"

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {

void FamilyRelationBox::SetRoleId(RoleId roleId, bool isMale) {
  roleId_ = roleId;
  isMale_ = isMale;
  Refresh();
}

void FamilyRelationBox::SetNormalBtnClick() {
  btnpClick.OnClick([this] { OnNormalClick(); });
}

void FamilyRelationBox::SetBtnClick(std::function<void()> action) { btnpClick.OnClick(std::move(action)); }

void FamilyRelationBox::Refresh() {
  // Both marks are cleared before the early returns below, or those of the person shown before
  // would stay.
  go入赘.SetActive(false);
  go辞世.SetActive(false);
  avatarRole.SetActive(roleId_ != -1);
  if (roleId_ == -1) return;
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) {
    avatarRole.FillFigure(isMale_ ? GlobalDefines::AVATAR_MALE_BLACK : GlobalDefines::AVATAR_FEMALE_BLACK);
    // The figure must not keep the gray of a dead person shown before it.
    avatarRole.SetGrayscale(false);
    return;
  }
  avatarRole.Fill(role->MainInfo());
  avatarRole.SetGrayscale(role->isDead());
  go辞世.SetActive(role->isDead());
}

void FamilyRelationBox::OnNormalClick() const {
  if (RoleManager::Instance().GetRole(roleId_) == nullptr) return ShowTips(RoleProtocol::LostPersonTip);
  RoleUIParam param{roleId_, RoleUIFamilyRelationTab::Son};
  param.restrictInteraction = restrictInteraction;
  UIManager::Instance().Show<RoleUI>(param);
}

}  // namespace qelmara
