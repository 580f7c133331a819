#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on buildings.
class BuildProtocol {
 public:
  static void ClearLeaderHeldByRole(RoleId roleId);
  // Runs once every manager has loaded a saved slot.
  static void ClearResourceAndProcessStewardsOnLoad();
};

}  // namespace qelmara
