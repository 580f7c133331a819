#pragma once

#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

struct RoleMarrySelectUIParam {
  RoleId roleId = 0;  // The person proposed to.
  RoleListQueryParam queryParam;
};

}  // namespace qelmara
