#pragma once

#include <span>
#include <vector>

#include "gameplay/lineage/generation/role_bloodline_world_assign_utils.h"

namespace qelmara {

// The ranks of clans, which are the ids of the family levels.
inline constexpr int TIER_布衣 = 1;
inline constexpr int TIER_寒门 = 2;
inline constexpr int TIER_庶族 = 3;
inline constexpr int TIER_乡绅 = 4;
inline constexpr int TIER_世族 = 5;
inline constexpr int TIER_望族 = 6;
inline constexpr int TIER_门阀 = 7;

// The rival clans in the order they are founded: a great house on each start that the player passed over, then a
// lesser one on each of the other points. Throws when there are more starts than great houses.
std::vector<NpcSpawnPlan> BuildNpcSpawnPlans(std::span<const cfg::FamilySpawnPoint> points, int playerIndex);

}  // namespace qelmara
