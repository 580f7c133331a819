#pragma once

#include "config/enums/faction_attitude_kind.h"

namespace qelmara {

namespace cfg {
struct FactionAttitude;
}
class Family;
class RoleBasic;

// How a key role stands towards the family, and what that does to the branch's loyalty.
class FamilyFactionAttitudeHelper {
 public:
  static cfg::FactionAttitudeKind ResolveAttitude(const RoleBasic* role);
  static int SumKeyRolesLoyaltyContrib(int factionId, const Family* family = nullptr);

 private:
  // Favour plus the traits' own leaning; not clamped.
  static int GetEffectiveFavor(const RoleBasic* role);
  static bool HasAnyNegativeTrait(const RoleBasic* role);
  static cfg::FactionAttitudeKind MapBaseAttitude(int effectiveFavor, bool hasNegativeTrait);
  static int GetAttitudeShiftFromFlags(const RoleBasic* role);
  static const cfg::FactionAttitude* GetAttitudeCfg(cfg::FactionAttitudeKind attitude);
  static int GetLoyaltyContrib(cfg::FactionAttitudeKind attitude);
};

}  // namespace qelmara
