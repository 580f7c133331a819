#pragma once

#include <cstdint>

namespace qelmara {

using RoleId = std::int64_t;
using FamilyId = std::int32_t;
// One building on the map, as against the id of its template.
using BuildUnitId = std::int64_t;

}  // namespace qelmara
