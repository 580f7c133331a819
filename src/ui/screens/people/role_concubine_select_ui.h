#pragma once

#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

struct RoleConcubineSelectUIParam {
  RoleId roleId = 0;  // The person to be taken as a side partner.
  int interactionId = 0;
  RoleListQueryParam queryParam;
};

}  // namespace qelmara
