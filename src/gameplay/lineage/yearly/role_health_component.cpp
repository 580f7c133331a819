#include "gameplay/lineage/yearly/role_health_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleHealthComponent::GameTurnStart(const RoleList&) { Unbuilt("yearly health"); }

}  // namespace qelmara
