/*
 * Hands the six signature bloodlines to clans by spawn index, at most one to a clan. The humble
 * clan nearest the player is served first, with Qilin; the others then follow AssignmentOrder,
 * each drawn at random among the clans that reach its tier and have no bloodline yet.
 */
#include "gameplay/lineage/generation/bloodlines/role_bloodline_world_assign_utils.h"

#include <optional>

#include "base/ranges.h"
#include "config/tables/tb_family_spawn_point.h"
#include "core/random/rng_scope.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {
namespace {

using Utils = RoleBloodlineWorldAssignUtils;

struct Signature {
  int bloodlineId;
  int minTier;
};

// The choosiest come first, so that the others do not take the only clans grand enough for them.
constexpr Signature AssignmentOrder[] = {
    {Utils::BloodlineQinglong, 6}, {Utils::BloodlineBaihu, 5},  {Utils::BloodlineJiuweihu, 5},
    {Utils::BloodlineZhuque, 4},   {Utils::BloodlineXuanwu, 3}, {Utils::BloodlineQilin, 3},
};

// Lower than the smallest minTier, 3, so the neighbour is never a clan that another bloodline
// could have taken.
constexpr int kHumbleNeighbourMaxTier = 2;

std::optional<int> FindHumbleNeighbour(std::span<const NpcSpawnPlan> plans,
                                       std::span<const cfg::FamilySpawnPoint> spawnPoints, Cell playerCell) {
  std::optional<int> nearest;
  int nearestDistance = 0;
  for (const NpcSpawnPlan& plan : plans) {
    // The index is checked before the spawn point is read.
    if (plan.influenceTier > kHumbleNeighbourMaxTier || plan.spawnIndex < 0 || plan.spawnIndex >= CountOf(spawnPoints))
      continue;
    const int distance = HexMetrics::GetDistance(playerCell, ToCell(spawnPoints[plan.spawnIndex].CenterPos));
    // On a tie the earlier plan stays.
    if (nearest && distance >= nearestDistance) continue;
    nearest = plan.spawnIndex;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace

OrderedMap<int, int> RoleBloodlineWorldAssignUtils::BuildNpcSignatureAssignments(
    std::span<const NpcSpawnPlan> plans, std::span<const cfg::FamilySpawnPoint> spawnPoints, Cell playerCell,
    RngScope& rng) {
  OrderedMap<int, int> assignments;
  // One bloodline lies within reach of a young clan's first marriages.
  const std::optional<int> neighbour = FindHumbleNeighbour(plans, spawnPoints, playerCell);
  if (neighbour) assignments[*neighbour] = BloodlineQilin;

  for (const Signature& signature : AssignmentOrder) {
    // Qilin goes by its tier of 3 only when no humble neighbour was found.
    if (neighbour && signature.bloodlineId == BloodlineQilin) continue;
    const auto eligible = Filter(plans, [&](const NpcSpawnPlan& plan) {
      return plan.influenceTier >= signature.minTier && !assignments.contains(plan.spawnIndex);
    });
    // With a single clan of tier 5 or more, at tier 6, Qinglong takes it and Baihu and Jiuweihu go
    // unassigned.
    if (!eligible.empty()) assignments[rng.Pick(eligible).spawnIndex] = signature.bloodlineId;
  }
  return assignments;
}

}  // namespace qelmara
