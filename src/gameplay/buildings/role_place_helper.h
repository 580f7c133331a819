#pragma once

#include "base/ids.h"

namespace qelmara {

// Where each person spends the year.
class RolePlaceHelper {
 public:
  static void ClearPlaceHeldByRole(RoleId roleId);
  static void DispatchMyFamilyYearPlaces();
};

}  // namespace qelmara
