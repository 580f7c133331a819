#pragma once

#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "config/enums/faction_attitude_kind.h"
#include "config/enums/faction_authority_tier_kind.h"
#include "gameplay/branches/family_faction_kind.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class Family;
namespace cfg {
struct FactionAuthorityTier;
struct FactionUpkeepTier;
}  // namespace cfg

// What the branches screen shows of one branch. Built for one refresh and dropped; it owns nothing.
struct FamilyFactionView {
  int FactionId = 0;
  FamilyFactionKind Kind = FamilyFactionKind::Unspecified;
  bool IsMainHouse = false;
  bool IsServantHouse = false;
  int AliveCount = 0;
  int AuthorityScore = 0;
  float AuthorityRatio = 0;
  cfg::FactionAuthorityTierKind AuthorityTier{};
  const cfg::FactionAuthorityTier* AuthorityTierCfg = nullptr;
  int Loyalty = 0;
  int UpkeepTier = 0;
  const cfg::FactionUpkeepTier* UpkeepTierCfg = nullptr;
  RoleList KeyRoles;
  OrderedMap<RoleId, cfg::FactionAttitudeKind> KeyRoleAttitudes;
  OrderedMap<int, int> HouseholdDemand;
  bool HasIntrigueRedDot = false;
};

// The branches of the player's family as the screen lists them. Changes nothing.
class FamilyFactionQuery {
 public:
  // Main house, then outer branches, then servant ones; within a kind the marked first, then by authority and id.
  // Empty for a family that cannot have branches.
  static std::vector<FamilyFactionView> BuildAllViews(const Family* family = nullptr);
  static FamilyFactionView BuildView(int factionId, const Family* family = nullptr);

 private:
  static int KindSortOrder(FamilyFactionKind kind);
};

}  // namespace qelmara
