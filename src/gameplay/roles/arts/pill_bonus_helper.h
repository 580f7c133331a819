#pragma once

#include "config/enums/attr_type.h"

namespace qelmara {

class RoleBasic;

// What the pills that a person has taken add while their flags last. The three strengths of a pill add up.
class PillBonusHelper {
 public:
  static int GetSixArtsBonus(const RoleBasic* role, cfg::AttrType attrType);
  static float GetFertilityRateBonus(const RoleBasic* role);

 private:
  static int SumTier(const RoleBasic* role, int flagSmall, int flagMid, int flagHigh);
};

}  // namespace qelmara
