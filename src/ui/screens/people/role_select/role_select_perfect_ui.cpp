/*
 * Wraps the general role list box in a screen of its own: title, note, query, callback and flags
 * come from the parameter, while the box does the querying, sorting and drawing. Each showing
 * refreshes the box in full. The tutorial hooks return nothing, or do nothing, until the assets
 * are loaded.
 */
#include "ui/screens/people/role_select/role_select_perfect_ui.h"

#include "ui/screens/people/role_select/role_select_general_box.h"
#include "views/role_select_perfect_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleSelectPerfectUI);

void RoleSelectPerfectUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void RoleSelectPerfectUI::OnShow() {
  const RoleSelectPerfectUIParam* param = uiParam();
  // A missing parameter or query becomes null, on which the box builds its own default query.
  const RoleListQueryParam* query = param != nullptr && param->queryParam ? &*param->queryParam : nullptr;
  uiView().textp标题.SetText(param != nullptr ? param->title : RoleSelectPerfectUIParam{}.title);
  const std::string note = param != nullptr ? param->note : std::string();
  uiView().textp提示.SetText(note);
  uiView().textp提示.SetActive(!note.empty());
  // The 0 preselects nobody, so the list opens at its top.
  uiView().goRoleSelectGeneralBox.Refresh(
      query, param != nullptr ? param->onRoleClick : nullptr, uiView().atlasBinder(), 0,
      param != nullptr && param->showMatchmakingDifficulty, param != nullptr && param->restrictInteractionOnRoleUI);
}

void RoleSelectPerfectUI::OnResume() {
  // Redraws the rows without running the query again, so order and scroll place hold, and a person
  // who has meanwhile ceased to match stays listed until the next full refresh.
  if (IsAssetInit()) uiView().goRoleSelectGeneralBox.RedrawRows();
}

std::optional<Rect> RoleSelectPerfectUI::TryGetFirstRoleClickRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().goRoleSelectGeneralBox.TryGetFirstRoleClickRect();
}

void RoleSelectPerfectUI::InvokeFirstRoleClick() {
  if (IsAssetInit()) uiView().goRoleSelectGeneralBox.InvokeFirstRoleClick();
}

std::optional<Rect> RoleSelectPerfectUI::TryGetFilterButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().goRoleSelectGeneralBox.btnp筛选.screenRect();
}

std::optional<Rect> RoleSelectPerfectUI::TryGetIncludeWorkingButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  const auto& box = uiView().goRoleSelectGeneralBox;
  const auto& toggle = box.btnp包含已工作;
  // The button is offered only while the list is empty and the toggle is visible and unselected,
  // that is, when pressing it may bring people in.
  if (!box.IsListEmpty() || !toggle.activeInHierarchy() || toggle.GetBool("selected")) return std::nullopt;
  return toggle.screenRect();
}

}  // namespace qelmara
