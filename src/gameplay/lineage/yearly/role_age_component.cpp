/*
 * Adds a year to everyone RoleManager lists as alive, so the caller passes no list.
 */
#include "gameplay/lineage/yearly/role_age_component.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

void RoleAgeComponent::GameTurnStart() {
  for (RoleBasic* role : RoleManager::Instance().GetAliveRoles()) role->AddAge();
}

}  // namespace qelmara
