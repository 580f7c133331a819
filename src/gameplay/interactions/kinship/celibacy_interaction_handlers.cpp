/*
 * Runs the player's own vow of celibacy and its end through one shared path, which asks the
 * concrete handler for its id, words and trait change. Execute only checks action points and opens
 * a confirm dialog. When the player agrees, the callback checks everything again, pays through the
 * role interaction component and then swaps the trait.
 */
#include "gameplay/interactions/kinship/celibacy_interaction_handlers.h"

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

using namespace InteractionSupport;

// Comparing the trait with RequireCelibate() keeps the two handlers apart: with the trait held,
// true == false hides the start and true == true shows the end.
bool CelibacyInteractionHandlerBase::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  const RoleBasic* main = RoleManager::Instance().mainRole();
  return actor != nullptr && target != nullptr && !target->isDead() && actor == target && main == target &&
         target->HasTrait(GlobalDefines::特质_独身主义) == RequireCelibate();
}

bool CelibacyInteractionHandlerBase::Execute(RoleBasic&, RoleBasic& target,
                                             const RoleInteractionExecuteContext& context) {
  // Checked before the host screen is closed, so a refusal leaves it open.
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  Invoke(context.CloseHostUI);
  const RoleId roleId = target.id();
  const int id = InteractionId();
  Confirm(Title(), RoleInteractions().BuildConfirmMessage(id, ActionMessage()), [roleId, id, context] {
    // Looked up again: the dialog may outlive this handler's registry.
    const auto* self = dynamic_cast<const CelibacyInteractionHandlerBase*>(RoleInteractions().GetHandler(id));
    const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
    // TryCompleteInteraction spends points, so it comes last, after CanShow has ruled out a role
    // that is null, dead or already changed.
    if (self == nullptr || !self->CanShow(role, role) || !RoleInteractions().TryCompleteInteraction(roleId, id)) return;
    self->ApplyTrait(roleId);
    PlaySuccess();
    ShowTips(self->SuccessTip());
    Finish(context.OnCompleted);
  });
  return true;
}

int StartCelibacyInteractionHandler::InteractionId() const { return RoleInteractionComponent::StartCelibacy; }

// The removed trait comes first and the added one second; 0 means none.
void StartCelibacyInteractionHandler::ApplyTrait(RoleId roleId) const {
  RoleProtocol::ModifyTrait(roleId, 0, GlobalDefines::特质_独身主义);
}

int EndCelibacyInteractionHandler::InteractionId() const { return RoleInteractionComponent::EndCelibacy; }

void EndCelibacyInteractionHandler::ApplyTrait(RoleId roleId) const {
  RoleProtocol::ModifyTrait(roleId, GlobalDefines::特质_独身主义, 0);
}

}  // namespace qelmara
