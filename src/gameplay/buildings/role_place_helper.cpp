#include "gameplay/buildings/role_place_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

void RolePlaceHelper::ClearPlaceHeldByRole(RoleId) { Unbuilt("yearly places"); }

void RolePlaceHelper::DispatchMyFamilyYearPlaces() { Unbuilt("yearly places"); }

}  // namespace qelmara
