/*
 * Fills the portrait each time the screen is shown, or closes the screen at once when no role info
 * came with it.
 */
#include "ui/screens/people/role_appearance_ui.h"

#include "views/role_appearance_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleAppearanceUI);

void RoleAppearanceUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void RoleAppearanceUI::OnShow() {
  const RoleAppearanceUIParam* param = uiParam();
  if (param == nullptr || !param->roleInfo) return Close();
  uiView().avatarRoleMask.Fill(*param->roleInfo);
}

}  // namespace qelmara
