/*
 * Carries the event's instanceId and the roles taking part to the sudden event screen.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"

namespace qelmara {

struct SuddenEventUIParam {
  std::int32_t instanceId = 0;
  std::vector<RoleId> participantRoleList;
};

}  // namespace qelmara
