#pragma once

#include "config/enums/faction_authority_tier_kind.h"

namespace qelmara {

namespace cfg {
struct FactionAuthorityTier;
}
class Family;
class RoleBasic;

// How much of the family's power a person or a branch holds. No family means the player's.
class FamilyFactionAuthorityHelper {
 public:
  // From leadership, duty and ambition.
  static int GetRoleAuthorityWeight(const RoleBasic* role, const Family* family = nullptr);
  static int GetFactionAuthorityScore(int factionId, const Family* family = nullptr);
  static int GetTotalAuthorityScore(const Family* family = nullptr);
  static float GetAuthorityRatio(int factionId, const Family* family = nullptr);

  static const cfg::FactionAuthorityTier* GetAuthorityTierCfg(float ratio);
  static cfg::FactionAuthorityTierKind GetAuthorityTierKind(int factionId, const Family* family = nullptr);
  // The factor on a yearly loss of loyalty.
  static float GetNegLoyaltyRate(int factionId, const Family* family = nullptr);
  static float GetNegLoyaltyRateOfRatio(float ratio);

 private:
  static int GetAmbitionFlagAuthorityBonus(const RoleBasic* role);
  static const cfg::FactionAuthorityTier* GetFactionAuthorityTierCfg(int factionId, const Family* family = nullptr);
};

}  // namespace qelmara
