#include "gameplay/families/npc_clans/family_lifecycle.h"

#include "base/log.h"
#include "core/event_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"
#include "messages/family.h"

namespace qelmara {

bool FamilyLifecycle::DemoteNpcEstateToWild(FamilyId familyId) {
  Family* family = FamilyManager::Instance().GetFamily(familyId);
  if (family == nullptr || !family->IsNpcEstate()) {
    LogWarning("DemoteNpcEstateToWild: family {} is not NPC estate.", familyId);
    return false;
  }
  family->DetachLanded();
  NeighborInvasionWarPass::WithdrawFallenInvasions();
  Publish(FamilyKindChangedEvent{familyId, FamilyKind::Wild});
  return true;
}

bool FamilyLifecycle::PromoteWildToNpcEstate(FamilyId familyId, const msg::LandedFamilyProfile& profile) {
  Family* family = FamilyManager::Instance().GetFamily(familyId);
  if (family == nullptr || !family->IsWild()) {
    LogWarning("PromoteWildToNpcEstate: family {} is not wild.", familyId);
    return false;
  }
  if (!profile.has_estate() || !profile.has_npc()) {
    LogError("PromoteWildToNpcEstate: landed.estate and landed.npc are required.");
    return false;
  }
  family->AttachLanded(profile, FamilyKind::NpcEstate);
  Publish(FamilyKindChangedEvent{familyId, FamilyKind::NpcEstate});
  return true;
}

void FamilyLifecycle::SealDestroyed(Family& family) {
  family.MarkDestroyed();
  MapDrawer::ClearBorder(family.familyId());
  NeighborInvasionWarPass::WithdrawFallenInvasions();
  Publish(FamilyKindChangedEvent{family.familyId(), FamilyKind::Wild});
}

}  // namespace qelmara
