#include "gameplay/lineage/yearly/role_death_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleDeathComponent::GameTurnStart(const RoleList&) { Unbuilt("death"); }

void RoleDeathComponent::SettlePoisonDeaths(const RoleList&) { Unbuilt("death"); }

void RoleDeathComponent::KillRole(RoleBasic*, int, bool, bool) { Unbuilt("death"); }

}  // namespace qelmara
