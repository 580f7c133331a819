/*
 * Asks the family manager whether a clan's land adjoins the player's, and can turn the caller
 * away.
 */
#include "gameplay/families/queries/family_clan_land_gate.h"

#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"

namespace qelmara {

bool FamilyClanLandGate::IsLandNearbyToMyFamily(FamilyId npcFamilyId) {
  const FamilyManager& families = FamilyManager::Instance();
  return families.IsLandNearbyFamily(families.myFamilyId(), npcFamilyId);
}

bool FamilyClanLandGate::TryRequireLandNearby(FamilyId npcFamilyId) {
  // A yes stops before Refuse, so no tip appears.
  return IsLandNearbyToMyFamily(npcFamilyId) || Refuse(LandNearbyBlockTip);
}

}  // namespace qelmara
