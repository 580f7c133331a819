#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleSelectPerfectUIParam {
  std::optional<RoleListQueryParam> queryParam;  // None lists the player's living clansmen without duty.
  std::function<void(RoleId)> onRoleClick;       // Decides what a tap does; the picker stays open.
  bool showMatchmakingDifficulty = false;
  bool restrictInteractionOnRoleUI = false;
  std::string title = "择人";  // A list opened to browse rather than to choose says so.
  std::string note;            // A line above the list on what the pick will mean; none when empty.
};

// The generic picker of one person.
class RoleSelectPerfectUI : public UIScreen<RoleSelectPerfectUI> {
 public:
  // Tutorial hooks.
  std::optional<Rect> TryGetFirstRoleClickRect() const;
  void InvokeFirstRoleClick();
  std::optional<Rect> TryGetFilterButtonRect() const;
  // The toggle that lists the members on duty too, while the list is empty without them.
  std::optional<Rect> TryGetIncludeWorkingButtonRect() const;

 private:
  void OnInit() override;
  void OnShow() override;
  // A sheet opened from the list may have changed its person: a pill taken there adds years.
  void OnResume() override;
};

}  // namespace qelmara
