#pragma once

#include <cstdint>

namespace qelmara {

using RoleId = std::int64_t;
using FamilyId = std::int32_t;

}  // namespace qelmara
