/*
 * Decides whether a wedding is handed to an event instead of being held at once, and remembers a
 * success so that the same trigger does not fire again.
 */
#include "gameplay/marriage/yearly/npc_wedding_event_trigger.h"

#include "core/random/game_rng.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

constexpr int kWeddingGraphId = 11001;

}  // namespace

bool NpcWeddingEventTrigger::TryDeferLinealTakeWifeWedding(const RoleBasic& initiator, const RoleBasic& partner,
                                                           MarriageForm form) {
  // Unsuitable weddings are turned away before the roll and use no random draw.
  if (triggeredThisYear_ || form != MarriageForm::TakeWife || !initiator.IsLinealRole()) return false;
  if (!GameRng::ChancePercent(TriggerChancePercent)) return false;

  GameEventActivationContext context;
  context.RoleId2 = initiator.id();
  context.RoleId3 = partner.id();
  context.FamilyId1 = initiator.familyId();
  // A failed activation leaves the flag false, so a later wedding may still try.
  triggeredThisYear_ = GameEventManager::Instance().TryActivate(kWeddingGraphId, context) != nullptr;
  return triggeredThisYear_;
}

}  // namespace qelmara
