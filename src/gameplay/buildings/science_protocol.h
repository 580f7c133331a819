#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on research.
class ScienceProtocol {
 public:
  static void ClearResearcherHeldByRole(RoleId roleId);
};

}  // namespace qelmara
