/*
 * Looks for an active poisoning flag through the role manager's flag component; one of
 * PoisonFlagIds is enough, whichever grade it is.
 */
#include "gameplay/marriage/poison_interaction_handler.h"

#include <algorithm>

#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

bool PoisonInteractionHandler::HasAnyPoisonFlag(const RoleBasic* role) {
  const RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
  return std::ranges::any_of(PoisonFlagIds, [&](int flagId) { return flags.HasActiveFlag(role, flagId); });
}

}  // namespace qelmara
