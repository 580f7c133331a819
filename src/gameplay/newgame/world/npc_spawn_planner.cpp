/*
 * Splits the points that the player passed over into selectable and fixed ones and gives each
 * rival its tier. Selectable points are dealt a shuffled hand of great tiers, and fixed ones draw
 * a lesser tier by weight.
 */
#include "gameplay/newgame/world/npc_spawn_planner.h"

#include <array>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "config/tables/tb_family_spawn_point.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"

namespace qelmara {
namespace {

struct WeightedTier {
  int tier;
  int weight;
};

// Dealt without replacement, so a world gets at most two 门阀, two 望族 and three 世族. With fewer than
// seven rivals some go unused.
constexpr std::array kGreatHouseTiers{GlobalDefines::TIER_门阀, GlobalDefines::TIER_门阀, GlobalDefines::TIER_望族,
                                      GlobalDefines::TIER_望族, GlobalDefines::TIER_世族, GlobalDefines::TIER_世族,
                                      GlobalDefines::TIER_世族};
// The weights add up to 10, so 寒门 comes up in half of the draws.
constexpr WeightedTier kLesserHouseTiers[] = {
    {GlobalDefines::TIER_寒门, 5}, {GlobalDefines::TIER_庶族, 3}, {GlobalDefines::TIER_乡绅, 2}};

}  // namespace

std::vector<NpcSpawnPlan> BuildNpcSpawnPlans(std::span<const cfg::FamilySpawnPoint> points, int playerIndex) {
  std::vector<int> selectable;
  std::vector<int> fixed;
  for (int index = 0; index < CountOf(points); ++index) {
    if (index != playerIndex) (points[index].CanSelect ? selectable : fixed).push_back(index);
  }
  std::vector<int> tiers = ToVector(kGreatHouseTiers);
  // Must come before the pairing below, which reads tiers[i] for each selectable point.
  if (selectable.size() > tiers.size()) throw InvalidDataError("[FamilyInitializer] 可选出生点过多。");
  GameRng::Shuffle(tiers);
  GameRng::Shuffle(selectable);

  std::vector<NpcSpawnPlan> plans;
  for (std::size_t i = 0; i < selectable.size(); ++i) plans.push_back({selectable[i], tiers[i]});
  for (const int index : fixed)
    plans.push_back(
        {index, PickWeighted(kLesserHouseTiers, [](const WeightedTier& entry) { return entry.weight; })->tier});
  return plans;
}

}  // namespace qelmara
