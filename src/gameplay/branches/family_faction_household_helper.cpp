/*
 * Hands Unbuilt a short label in each function and then, where a result is due, gives an empty
 * map, 0 or null. The parameters are unnamed because no body reads them, so no argument changes a
 * result.
 */
#include "gameplay/branches/family_faction_household_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

OrderedMap<int, int> FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(const Family*) {
  Unbuilt("household demand");
  return {};
}

void FamilyFactionHouseholdHelper::ApplyMainHouseInfluenceDelta(Family*) { Unbuilt("upkeep tiers"); }

int FamilyFactionHouseholdHelper::GetUpkeepTier(int, const Family*) {
  Unbuilt("branch upkeep");
  return 0;
}

const cfg::FactionUpkeepTier* FamilyFactionHouseholdHelper::GetUpkeepTierCfg(int) {
  Unbuilt("branch upkeep");
  return nullptr;
}

int FamilyFactionHouseholdHelper::GetUpkeepFavorDelta(int, const Family*) {
  Unbuilt("branch upkeep");
  return 0;
}

}  // namespace qelmara
