#pragma once

#include "base/ids.h"

namespace qelmara {

class Family;

// The commands on household posts.
class DomesticStaffProtocol {
 public:
  static void ClearHeldByRole(RoleId roleId);
  static void ClearButlerIfLeader(Family* family = nullptr);
  static void SyncAllRosters(Family* family = nullptr);
};

}  // namespace qelmara
