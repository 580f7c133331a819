#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on buildings.
class BuildProtocol {
 public:
  static void ClearLeaderHeldByRole(RoleId roleId);
};

}  // namespace qelmara
