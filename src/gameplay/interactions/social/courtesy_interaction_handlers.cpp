/*
 * Sends a greeting or an insult through one shared path, SendWord. It checks the action points,
 * asks the player to confirm, completes the interaction and then runs a short follow-up that each
 * handler supplies. A greeting may open a story event, while an insult only plays the failure cue.
 */
#include "gameplay/interactions/social/courtesy_interaction_handlers.h"

#include "core/random/game_rng.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// Greeting and insulting differ only in their words and what follows.
bool SendWord(int interactionId, const RoleBasic& target, const std::string& message,
              const RoleInteractionExecuteContext& context, void (*after)(const RoleBasic&)) {
  // The follow-up is a plain function pointer, so the lambdas passed in must capture nothing. That
  // lets the dialog callback hold it without depending on a handler.
  RoleInteractionComponent& interactions = RoleInteractions();
  if (!interactions.TryCheckApEnough(interactionId)) return false;
  const RoleId targetId = target.id();
  Confirm("提示", interactions.BuildConfirmMessage(interactionId, message), [interactionId, targetId, context, after] {
    if (!RoleInteractions().TryCompleteInteraction(targetId, interactionId)) return;
    // The target may be gone by now. The follow-up is then skipped, but Finish still runs because
    // the points are spent.
    if (const RoleBasic* target = FindAlive(targetId); target != nullptr) after(*target);
    Finish(context.OnCompleted);
  });
  return true;
}

}  // namespace

int GreetInteractionHandler::InteractionId() const { return RoleInteractionComponent::Greet; }

bool GreetInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

bool GreetInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  return SendWord(InteractionId(), target, "你向" + target.fullName() + "书信一封，意欲结好。", context,
                  [](const RoleBasic& greeted) {
                    // Plays before the event is tried, so a greeting that opens no story still
                    // gets its cue.
                    PlaySuccess();
                    TryTriggerGreetSuddenEvent(&greeted);
                  });
}

void GreetInteractionHandler::TryTriggerGreetSuddenEvent(const RoleBasic* target) {
  // With a chance of 10, rolls of 1 to 10 go on and 11 to 100 stop here. A null target returns
  // before a number is drawn.
  if (target == nullptr || GameRng::Range(1, 100) > GreetEventChance) return;
  GameEventActivationContext context;
  context.RoleId1 = target->id();
  GameEventManager::Instance().TryActivateAndShowUI(GreetEventGraphId, context);
}

int InsultInteractionHandler::InteractionId() const { return RoleInteractionComponent::Insult; }

bool InsultInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

// The lambda ignores the target: any loss of favour comes from the config row, applied in the
// completion step.
bool InsultInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  return SendWord(InteractionId(), target, "你侮辱了" + target.fullName() + "一番。", context,
                  [](const RoleBasic&) { PlayFailure(); });
}

}  // namespace qelmara
