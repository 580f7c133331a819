/*
 * Attacks another living role by starting a game event. Execute checks the action points, closes
 * the host UI and asks for confirmation; the callback keeps the target's id and hands it to
 * TryAttack, which looks the role up again. TryAttack asks whether the interaction can be
 * completed, activates the event, and then completes the interaction and reports through
 * OnCompleted.
 */
#include "gameplay/interactions/conflict/attack_interaction_handler.h"

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

using namespace InteractionSupport;

int AttackInteractionHandler::InteractionId() const { return RoleInteractionComponent::Attack; }

bool AttackInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

// The flag for a grave crime changes the wording from a warning about killing the innocent to a
// question about ridding the people of a menace. It has no effect on whether the attack may go
// ahead.
std::string AttackInteractionHandler::BuildConfirmMessage(const RoleBasic& target) {
  const std::string message = HasFlag(&target, GlobalDefines::角色Flag_犯下重罪)
                                  ? "是否为民除害，除掉" + target.fullName() + "？"
                                  : std::string("擅杀无辜，其罪至死，望君慎思！");
  return RoleInteractions().BuildConfirmMessage(RoleInteractionComponent::Attack, message);
}

bool AttackInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  // Tested before the host UI closes, so a refusal leaves that UI open.
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  Confirm("提示", BuildConfirmMessage(target), [targetId, context] { TryAttack(targetId, context); });
  return true;
}

bool AttackInteractionHandler::TryAttack(RoleId targetId, const RoleInteractionExecuteContext& context) {
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  // The event cannot be taken back, so nothing that could still refuse may come after it.
  if (target == nullptr || !RoleInteractions().CanCompleteInteraction(targetId, RoleInteractionComponent::Attack)) {
    return false;
  }
  GameEventActivationContext activation;
  activation.RoleId1 = targetId;
  activation.FamilyId1 = target->familyId();
  // A null result means that no event started. The interaction has not been completed at this
  // point, so the refusal does not use it up.
  if (GameEventManager::Instance().TryActivateAndShowUI(AttackEventGraphId, activation) == nullptr) {
    return Refuse("无法发动袭击");
  }
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Attack)) return false;
  PlaySuccess();
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
