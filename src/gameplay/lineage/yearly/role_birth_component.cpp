/*
 * The turn step for births, which passes its name to Unbuilt and leaves the list unread.
 */
#include "gameplay/lineage/yearly/role_birth_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleBirthComponent::GameTurnStart(const RoleList&) { Unbuilt("birth"); }

}  // namespace qelmara
