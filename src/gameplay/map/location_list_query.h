#pragma once

#include <vector>

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

enum class LocationQueryMode {
  随机Npc世家族宅位置,
  指定Npc世家族宅位置,
  随机Npc世家产业位置,
  玩家族宅位置,
  随机玩家产业位置,
  随机名胜位置,
  随机市场位置,
  指定建筑位置,
  指定Npc世家产业位置,
  与指定世家接壤的玩家地点,
  指定Npc所在世家族宅位置,
};

struct LocationListQueryParam {
  LocationQueryMode mode{};
  BuildUnitId inputBuildUnitId = 0;
  FamilyId inputFamilyId = 0;
  RoleId inputRoleId = 0;
};

// The places on the map that a narrative event can point at.
class LocationListQuery {
 public:
  static constexpr Cell InvalidLocation{-9999, -9999};

  // Empty when the family, building or person asked for is missing.
  static std::vector<Cell> Find(const LocationListQueryParam& param);
};

}  // namespace qelmara
