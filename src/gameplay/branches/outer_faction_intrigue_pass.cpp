/*
 * Tells whether a role carries the 勾心斗角 flag, asking the shared flag component each time and
 * storing nothing. Null and dead roles answer false before the flag is looked up, so callers may
 * pass the result of a failed search.
 */
#include "gameplay/branches/outer_faction_intrigue_pass.h"

#include "base/unbuilt.h"
#include "core/global_defines.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

void OuterFactionIntriguePass::Run() { Unbuilt("branch intrigue"); }

bool OuterFactionIntrigueHelper::AnyIntrigueRedDot(const Family*) {
  Unbuilt("outer branch intrigue");
  return false;
}

bool OuterFactionIntrigueHelper::HasIntrigueFlag(const RoleBasic* role) {
  return role != nullptr && !role->isDead() &&
         RoleManager::Instance().roleFlagComponent().HasActiveFlag(role, GlobalDefines::角色Flag_勾心斗角);
}

void OuterFactionIntrigueTrigger::OnInteractionCompleted(RoleBasic*) { Unbuilt("resolving a key role's intrigue"); }

}  // namespace qelmara
