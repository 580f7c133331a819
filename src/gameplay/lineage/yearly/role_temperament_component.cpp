#include "gameplay/lineage/yearly/role_temperament_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleTemperamentComponent::GameTurnStart(const RoleList&) { Unbuilt("yearly temperament"); }

}  // namespace qelmara
