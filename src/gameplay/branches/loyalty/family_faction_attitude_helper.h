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
  static int GetLoyaltyContrib(cfg::FactionAttitudeKind attitude);
  static const cfg::FactionAttitude* GetAttitudeCfg(cfg::FactionAttitudeKind attitude);
  // Steps up for a want that was met, down for one let down.
  static int GetAttitudeShiftFromFlags(const RoleBasic* role);

 private:
  // Favour plus the traits' own leaning; not clamped.
  static int GetEffectiveFavor(const RoleBasic* role);
  static bool HasAnyNegativeTrait(const RoleBasic* role);
  static cfg::FactionAttitudeKind MapBaseAttitude(int effectiveFavor, bool hasNegativeTrait);
};

}  // namespace qelmara
