#include "gameplay/buildings/role_place_helper.h"

#include "base/unbuilt.h"
#include "gameplay/buildings/school_protocol.h"

namespace qelmara {

void RolePlaceHelper::ClearPlaceHeldByRole(RoleId) { Unbuilt("yearly places"); }

void RolePlaceHelper::DispatchMyFamilyYearPlaces() {
  SchoolProtocol::DispatchYearEnrollment();
  Unbuilt("yearly places");
}

void RolePlaceHelper::ClearScenicPlaceAfterSettle(std::span<const RoleId>) { Unbuilt("yearly places"); }

}  // namespace qelmara
