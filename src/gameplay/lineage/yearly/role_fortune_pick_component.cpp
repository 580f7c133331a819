#include "gameplay/lineage/yearly/role_fortune_pick_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleFortunePickComponent::GameTurnStart(const RoleList&) { Unbuilt("yearly fortune pick"); }

}  // namespace qelmara
