#include "gameplay/lineage/yearly/role_age_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleAgeComponent::GameTurnStart() { Unbuilt("yearly ageing"); }

}  // namespace qelmara
