#pragma once

#include "base/ids.h"

namespace qelmara {

namespace cfg {
struct Trait;
}  // namespace cfg

class RoleBasic;

// In a year of plenty, a few members' taste turns from a raw good to the one made from it.
class HouseholdTasteUpgradePass {
 public:
  static constexpr int RawToProcessedItemOffset = 10000;

  static void Run();

 private:
  static bool TryRollAndUpgrade(RoleId roleId);
  static const cfg::Trait* TryFindLevel1HouseholdTrait(const RoleBasic& role);
  static const cfg::Trait* TryResolveLevel2HouseholdTrait(const cfg::Trait& plainTaste);
};

}  // namespace qelmara
