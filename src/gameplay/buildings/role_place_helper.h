#pragma once

#include <span>
#include <string>
#include "base/ids.h"

namespace qelmara {

namespace cfg {
struct RolePlace;
}

class Family;
class RoleBasic;

// Where each member of the player's family spends the year: at home, or on a study tour at a scenic site.
class RolePlaceHelper {
 public:
  // At each turn start: rosters emptied, the school's enrollment, then a place for every living member.
  static void DispatchMyFamilyYearPlaces();

  static void ClearPlaceHeldByRole(RoleId roleId);
  // Sends home those of the list who were on a study tour. The rosters are the settlement's.
  static void ClearScenicPlaceAfterSettle(std::span<const RoleId> roleIds);

 private:
  static int RollPlaceId(const RoleBasic* role, bool scenicOpen);
  static bool TryAssign(RoleBasic* role, int placeId, BuildUnitId buildUnitId);
  // 0 when no site has room this year.
  static BuildUnitId PickRandomScenicWithCapacity();
  // For somebody already at that place.
  static bool EnsureOnRoster(const RoleBasic* role, int placeId, BuildUnitId buildUnitId);
  static bool ConflictsWith(const RoleBasic* role, int targetPlaceId, BuildUnitId targetUnitId);
  static bool IsAgeEligible(const RoleBasic* role, const cfg::RolePlace* place);
  static void RemoveFromAllScenicRosters(RoleId roleId);
  static void RemoveStudyRoleFromScenic(BuildUnitId siteUnitId, RoleId roleId);
  // The dead who may still hold a place included.
  static void ClearFamilyPlacesAndScenicRosters(Family& family);
  static const cfg::RolePlace* GetCfg(int placeId);
};

}  // namespace qelmara
