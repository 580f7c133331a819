/*
 * The turn step for conceptions, which passes its name to Unbuilt and leaves the list unread.
 */
#include "gameplay/lineage/yearly/role_conception_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleConceptionComponent::GameTurnStart(const RoleList&) { Unbuilt("conception"); }

}  // namespace qelmara
