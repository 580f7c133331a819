#pragma once

#include <functional>

#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct HeirSelectUIParam {
  std::function<void(RoleId)> onRoleClick;
};

// The player names the next leader from the living main line. Only the callback closes it.
class HeirSelectUI : public UIScreen<HeirSelectUI> {
 private:
  // The living members of the player clan's official genealogy, oldest first.
  static RoleListQueryParam BuildHeirQuery();

  void OnInit() override;
  void OnShow() override;
  void Refresh();
  void OnRoleClick(RoleId roleId);
};

}  // namespace qelmara
