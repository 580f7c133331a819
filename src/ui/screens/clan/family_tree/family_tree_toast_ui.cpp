/*
 * Places a card next to the rectangle it is given and, on request, swaps the tree for the person's
 * sheet. OnShow copies the parameter into fields, which the later click reads; shown without a
 * parameter, the card closes at once.
 */
#include "ui/screens/clan/family_tree/family_tree_toast_ui.h"

#include "ui/framework/attach/ui_attach.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_tree_toast_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyTreeToastUI);

void FamilyTreeToastUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp查看角色.OnClick([this] { OnConfirmRoleClick(); });
}

void FamilyTreeToastUI::OnShow() {
  const FamilyTreeToastUIParam* param = uiParam();
  if (param == nullptr) return Close();
  roleId_ = param->roleId;
  attachUI_ = param->attachUI;
  restrictInteraction_ = param->restrictInteraction;
  // Beside the frame; at the right edge of the screen, below or above it.
  const UIAttachRegularType rules[] = {UIAttachRegularType::Left_Up_2_Right_Up,
                                       UIAttachRegularType::Middle_Up_2_Middle_Down,
                                       UIAttachRegularType::Middle_Down_2_Middle_Up};
  UIAttach::Attach(uiView().rtf查看角色, attachUI_, rules);
}

void FamilyTreeToastUI::OnConfirmRoleClick() {
  // Filled in before anything closes, so the sheet depends on no state of this card afterwards.
  // The card goes first, then the tree, and the sheet opens last with the restriction passed on
  // unchanged.
  const RoleUIParam sheet{.roleId = roleId_,
                          .familyRelationTab = RoleUIFamilyRelationTab::Son,
                          .restrictInteraction = restrictInteraction_};
  Close();
  UIManager::Instance().Close<FamilyTreeUI>();
  UIManager::Instance().Show<RoleUI>(sheet);
}

}  // namespace qelmara
