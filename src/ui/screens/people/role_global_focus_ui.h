#pragma once

#include <optional>

#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleGlobalFocusUIParam {
  UIDefines uiDefines = UIDefines::None;  // The tab to open; none for the last one shown.
};
struct RoleFocusUIParam {};
struct RoleGlobalUIParam {};

// The host of the favourites and the world lists.
class RoleGlobalFocusUI : public UIScreen<RoleGlobalFocusUI> {
 public:
  // The tab shown last, for the length of the run.
  static UIDefines cachedSubDefines;

 private:
  void SwitchTab(UIDefines tab);
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;

  UIDefines subDefines_ = UIDefines::RoleFocusUI;
};

// The living favourites, youngest first.
class RoleFocusUI : public UIScreen<RoleFocusUI> {
 private:
  void RefreshList();

  void OnInit() override;
  void OnShow() override { RefreshList(); }
};

// Everyone alive, under the player's last filter and order.
class RoleGlobalUI : public UIScreen<RoleGlobalUI> {
 public:
  // The world list's last query, for the length of the run.
  static std::optional<RoleListQueryParam> cachedQueryParam;

 private:
  void RefreshList();

  void OnInit() override;
  void OnShow() override { RefreshList(); }
  void OnDisable() override { CacheCurrentQueryParam(); }

  RoleListQueryParam ResolveQueryParam() const;
  void CacheCurrentQueryParam();
};

}  // namespace qelmara
