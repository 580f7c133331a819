#pragma once

#include <vector>

#include "base/ids.h"

namespace qelmara {

// Bit flags.
enum class RelatedFamilyKind { 无 = 0, 几何相邻 = 1, 土地相邻 = 2 };

constexpr RelatedFamilyKind operator|(RelatedFamilyKind a, RelatedFamilyKind b) {
  return static_cast<RelatedFamilyKind>(static_cast<int>(a) | static_cast<int>(b));
}

// Finds a clan's neighbours of the wanted kinds, nearest first.
class FamilyRelationQuery {
 public:
  static std::vector<FamilyId> Find(FamilyId anchorFamilyId, RelatedFamilyKind kinds);
};

}  // namespace qelmara
