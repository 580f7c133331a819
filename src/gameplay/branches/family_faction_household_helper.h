#pragma once

#include "base/ordered.h"

namespace qelmara {

class Family;

// What the branches' upkeep tiers consume and earn.
class FamilyFactionHouseholdHelper {
 public:
  static OrderedMap<int, int> GetPlayerFamilyHouseholdDemand(const Family* family);
  static void ApplyMainHouseInfluenceDelta(Family* family);
};

}  // namespace qelmara
