/*
 * Ends a clan in a fixed order: it is marked destroyed first, so the border, the pending invasions
 * and the event's listeners all meet a clan already fallen.
 */
#include "gameplay/families/npc_clans/family_lifecycle.h"

#include "core/event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"
#include "messages/family.h"

namespace qelmara {

void FamilyLifecycle::SealDestroyed(Family& family) {
  family.MarkDestroyed();
  MapDrawer::ClearBorder(family.familyId());
  NeighborInvasionWarPass::WithdrawFallenInvasions();
  Publish(FamilyKindChangedEvent{family.familyId(), FamilyKind::Wild});
}

}  // namespace qelmara
