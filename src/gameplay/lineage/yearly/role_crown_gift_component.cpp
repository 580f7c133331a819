#include "gameplay/lineage/yearly/role_crown_gift_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleCrownGiftComponent::GameTurnStart(const RoleList&) { Unbuilt("yearly crowning"); }

}  // namespace qelmara
