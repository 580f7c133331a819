#pragma once

#include <span>
#include <vector>

#include "gameplay/lineage/generation/bloodlines/role_bloodline_world_assign_utils.h"

namespace qelmara {

// The rival clans in the order they are founded: a great house on each start that the player passed over, then a
// lesser one on each of the other points. Throws when there are more starts than great houses.
std::vector<NpcSpawnPlan> BuildNpcSpawnPlans(std::span<const cfg::FamilySpawnPoint> points, int playerIndex);

}  // namespace qelmara
