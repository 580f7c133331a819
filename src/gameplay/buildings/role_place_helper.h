#pragma once

#include <span>
#include "base/ids.h"

namespace qelmara {

// Where each person spends the year.
class RolePlaceHelper {
 public:
  static void ClearPlaceHeldByRole(RoleId roleId);
  static void DispatchMyFamilyYearPlaces();
  // Sends home those of the list who were on a study tour.
  static void ClearScenicPlaceAfterSettle(std::span<const RoleId> roleIds);
};

}  // namespace qelmara
