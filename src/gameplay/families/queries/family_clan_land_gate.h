#pragma once

#include "base/ids.h"

namespace qelmara {

// The player deals only with clans whose land touches the family's own.
class FamilyClanLandGate {
 public:
  static constexpr const char* LandNearbyBlockTip = "与本族领地未接壤，无法与该世族交互";

  static bool IsLandNearbyToMyFamily(FamilyId npcFamilyId);
  // The same answer, with the tip when it is no.
  static bool TryRequireLandNearby(FamilyId npcFamilyId);
};

}  // namespace qelmara
