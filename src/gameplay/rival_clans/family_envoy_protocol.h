#pragma once

#include "base/ids.h"

namespace qelmara {

// The player's envoys at rival clans.
class FamilyEnvoyProtocol {
 public:
  static void ApplyAnnualTick();
  // Recalls the person from every clan where they are stationed.
  static void ClearAllStationsForRole(RoleId roleId);
};

}  // namespace qelmara
