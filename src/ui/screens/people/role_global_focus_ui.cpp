/*
 * Shows a favourites list and a world list as two tabs under one host. SwitchTab records the
 * choice in the host and in a static, then tells each child whether it is the chosen one. The
 * world list likewise keeps its last query in a static, so both outlive the screens. Each list
 * also redraws itself on the role events that concern it.
 */
#include "ui/screens/people/role_global_focus_ui.h"

#include "base/game_reset.h"
#include "gameplay/roles/role_event.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_ui.h"
#include "views/role_focus_ui_view.h"
#include "views/role_global_focus_ui_view.h"
#include "views/role_global_ui_view.h"

namespace qelmara {
namespace {

void OpenSheet(RoleId roleId) { UIManager::Instance().Show<RoleUI>(RoleUIParam{roleId}); }

RoleListQueryParam LivingQuery() { return RoleSelectGeneralBox::CreateLivingQueryParam(/*ageAscending=*/true); }

}  // namespace

UIDefines RoleGlobalFocusUI::cachedSubDefines = UIDefines::RoleFocusUI;
std::optional<RoleListQueryParam> RoleGlobalUI::cachedQueryParam;

namespace {

// Both statics outlast the screens, so without this a tab or filter from one game would carry over
// into the next.
const ForgetWithGame forget([] {
  RoleGlobalFocusUI::cachedSubDefines = UIDefines::RoleFocusUI;
  RoleGlobalUI::cachedQueryParam.reset();
});

}  // namespace

REGISTER_SCREEN(RoleGlobalFocusUI);
REGISTER_SCREEN(RoleFocusUI);
REGISTER_SCREEN(RoleGlobalUI);

void RoleGlobalFocusUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp关注.OnClick([this] {
    // Pressing the tab that is already open does nothing, which spares a refresh of both lists.
    if (subDefines_ != UIDefines::RoleFocusUI) SwitchTab(UIDefines::RoleFocusUI);
  });
  view.btnp全局.OnClick([this] {
    if (subDefines_ != UIDefines::RoleGlobalUI) SwitchTab(UIDefines::RoleGlobalUI);
  });
  subDefines_ = cachedSubDefines;
}

void RoleGlobalFocusUI::OnShow() {
  const RoleGlobalFocusUIParam* param = uiParam();
  // A tab named by the opener wins, then the one from subDefines(), and the cached tab serves when
  // both are None.
  UIDefines tab = cachedSubDefines;
  if (param != nullptr && param->uiDefines != UIDefines::None) {
    tab = param->uiDefines;
  } else if (subDefines() != UIDefines::None) {
    tab = subDefines();
  }
  SwitchTab(tab);
}

void RoleGlobalFocusUI::SwitchTab(UIDefines tab) {
  subDefines_ = tab;
  cachedSubDefines = tab;
  RefreshContent();
}

void RoleGlobalFocusUI::RefreshContent() {
  if (RoleFocusUI* focus = GetChild<RoleFocusUI>()) focus->ForceRefresh(subDefines_ == UIDefines::RoleFocusUI);
  if (RoleGlobalUI* global = GetChild<RoleGlobalUI>()) global->ForceRefresh(subDefines_ == UIDefines::RoleGlobalUI);
  uiView().btnp关注.SetSelected(subDefines_ == UIDefines::RoleFocusUI);
  uiView().btnp全局.SetSelected(subDefines_ == UIDefines::RoleGlobalUI);
}

void RoleFocusUI::OnInit() {
  Listen<RoleEvent>([this](const RoleEvent& event) {
    if (event.eventType == RoleEvent::EventType::FavoriteChange ||
        event.eventType == RoleEvent::EventType::RoleRemoved) {
      RefreshList();
    }
  });
}

void RoleFocusUI::RefreshList() {
  RoleListQueryParam query = LivingQuery();
  query.isFavorite = true;
  uiView().go关注.Refresh(&query, OpenSheet, uiView().atlasBinder(), 0, false, false);
}

void RoleGlobalUI::OnInit() {
  uiView().go全局.onQueryParamChanged = [this] { CacheCurrentQueryParam(); };
  Listen<RoleEvent>([this](const RoleEvent& event) {
    if (event.eventType == RoleEvent::EventType::RoleRemoved) RefreshList();
  });
}

// The query held by the list comes first, then the cached one, and the plain living query only
// when neither exists. A redraw after a removal therefore keeps the player's filter.
RoleListQueryParam RoleGlobalUI::ResolveQueryParam() const {
  if (std::optional<RoleListQueryParam> current = uiView().go全局.GetQueryParam()) return *current;
  if (cachedQueryParam) return *cachedQueryParam;
  return LivingQuery();
}

void RoleGlobalUI::RefreshList() {
  const RoleListQueryParam query = ResolveQueryParam();
  uiView().go全局.Refresh(&query, OpenSheet, uiView().atlasBinder(), 0, false, false);
  // Reads the query back from the list, so the cache follows what the list now holds.
  CacheCurrentQueryParam();
}

void RoleGlobalUI::CacheCurrentQueryParam() {
  // An empty answer leaves the cache alone, so disabling the screen cannot wipe the last
  // remembered query.
  if (std::optional<RoleListQueryParam> current = uiView().go全局.GetQueryParam())
    cachedQueryParam = std::move(current);
}

}  // namespace qelmara
