#pragma once

#include "base/ids.h"

namespace qelmara {

struct RoleHaircutUIParam {
  RoleId roleId = 0;
};

}  // namespace qelmara
