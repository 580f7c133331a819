#include "gameplay/branches/family_faction_household_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

OrderedMap<int, int> FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(const Family*) {
  Unbuilt("household demand");
  return {};
}

void FamilyFactionHouseholdHelper::ApplyMainHouseInfluenceDelta(Family*) { Unbuilt("upkeep tiers"); }

}  // namespace qelmara
