#pragma once

#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleConcubineSelectUIParam {
  RoleId roleId = 0;  // The person to be taken as a side partner.
  int interactionId = 0;
  RoleListQueryParam queryParam;  // Not read: the picker lists only those who have room.
};

// Which member of the clan takes a person from outside as a concubine or a male side partner.
class RoleConcubineSelectUI : public UIScreen<RoleConcubineSelectUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnSelectRole(RoleId roleId);
  void OnTakeClick();

  RoleId targetRoleId_ = 0;
  RoleId selectedMyRoleId_ = 0;
  int interactionId_ = 0;
  bool isTakingConcubine_ = false;
};

}  // namespace qelmara
