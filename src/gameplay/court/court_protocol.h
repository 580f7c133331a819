#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on court offices.
class CourtProtocol {
 public:
  static bool SetOfficialRank(RoleId roleId, int rank);
};

}  // namespace qelmara
