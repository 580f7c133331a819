/*
 * Declares static functions only, so there is no object to create or keep. The tier row is merely
 * forward-declared: passing its pointer needs no more, but reading its fields needs the full type.
 */
#pragma once

#include "base/ordered.h"

namespace qelmara {

namespace cfg {
struct FactionUpkeepTier;
}

class Family;

// What the branches' upkeep tiers consume and earn.
class FamilyFactionHouseholdHelper {
 public:
  static OrderedMap<int, int> GetPlayerFamilyHouseholdDemand(const Family* family);
  static void ApplyMainHouseInfluenceDelta(Family* family);
  static int GetUpkeepTier(int factionId, const Family* family = nullptr);
  static const cfg::FactionUpkeepTier* GetUpkeepTierCfg(int tier);
  static int GetUpkeepFavorDelta(int factionId, const Family* family = nullptr);
};

}  // namespace qelmara
