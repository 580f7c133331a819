/*
 * Works out how far a building can be raised in play and how much copper that takes.
 * GetPlayMaxLevel sets the cap, GetLevelPrice finds the price of one level in the table for the
 * building's type, and GetCopperAmount reduces a price to its copper. The climb and the cumulative
 * cost are sums over these, and they change nothing on the building.
 */
#include "gameplay/buildings/build_utils.h"

#include "base/rounding.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_single.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_single.h"
#include "config/tables/tb_building_school_single.h"
#include "core/global_defines.h"
#include "gameplay/buildings/kinds/build_process.h"

namespace qelmara {

namespace {

using cfg::BuildType;

// Ends the climb after 64 levels even when the cap lies further off.
constexpr int kMaxClimbSteps = 64;

template <typename LevelTable>
std::optional<cfg::ItemPrice> PriceOfRow(int key) {
  const auto* row = Table<LevelTable>().GetOrDefault(key);
  return row != nullptr ? std::optional(row->LvUpNeedConsume) : std::nullopt;
}

}  // namespace

// No price, a price in another item and a negative count all give 0, so a caller cannot tell them
// apart.
int BuildUtils::GetCopperAmount(std::optional<cfg::ItemPrice> price) {
  return price && price->ItemId == GlobalDefines::item_铜币_ID ? std::max(price->Count, 0) : 0;
}

int BuildUtils::GetPlayMaxLevel(const BuildBasic& build) {
  // Asked by class before the switch, because a workshop's cap comes from its level rows and not
  // from maxLevel().
  if (const auto* process = dynamic_cast<const BuildProcess*>(&build)) return process->maxProcessLevel();
  switch (build.buildType()) {
    case BuildType::产业节点:
      return std::min(build.maxLevel(), GlobalDefines::INDUSTRY_NODE_MAX_LV);
    case BuildType::原料建筑:
      return GlobalDefines::ANCILLARY_BUILD_MAX_LV;
    default:
      return build.maxLevel();
  }
}

bool BuildUtils::IsPlayMaxLevel(const BuildBasic* build) {
  // Null counts as being at the cap, so nothing asks for a further upgrade of it.
  if (build == nullptr) return true;
  switch (build->buildType()) {
    case BuildType::产业节点:
      return build->isLevelMax() || build->level() >= GlobalDefines::INDUSTRY_NODE_MAX_LV;
    case BuildType::原料建筑:
    case BuildType::加工建筑:
      return IsPlayMaxLevelAt(build, build->level());
    default:
      return build->isLevelMax();
  }
}

bool BuildUtils::IsPlayMaxLevelAt(const BuildBasic* build, int level) {
  return build == nullptr || level >= GetPlayMaxLevel(*build);
}

// The price is for reaching `level`, so a caller passes the current level plus one to price the
// next step.
std::optional<cfg::ItemPrice> BuildUtils::GetLevelPrice(const BuildBasic& build, int level) {
  const int levelId = GetBuildingLvId(build.buildId(), level);
  switch (build.buildType()) {
    case BuildType::产业节点:
      return PriceOfRow<cfg::TbBuildingIndustryNodeSingle>(levelId);
    case BuildType::原料建筑:
      return PriceOfRow<cfg::TbBuildingResourceSingle>(levelId);
    case BuildType::加工建筑:
      return PriceOfRow<cfg::TbBuildingProcessSingle>(levelId);
    case BuildType::学堂:
      return PriceOfRow<cfg::TbBuildingSchoolSingle>(level);  // All schools share their level rows.
    default:
      return std::nullopt;
  }
}

int BuildUtils::GetNextLevelCopperCost(const BuildBasic* build, int currentLevel) {
  if (build == nullptr) return 0;
  const int cap =
      build->buildType() == BuildType::产业节点 ? GlobalDefines::INDUSTRY_NODE_MAX_LV : GetPlayMaxLevel(*build);
  return currentLevel < cap ? GetCopperAmount(GetLevelPrice(*build, currentLevel + 1)) : 0;
}

// Climbs on paper from the present level. From level 3 with a cap of 5 and prices of 100 and 150,
// it ends at level 5 having added 250 copper. A building under construction does not climb at all.
BuildUtils::Climb BuildUtils::GetClimbToPlayMax(const BuildBasic& build) {
  Climb climb{.level = build.level()};
  if (!build.IsConstructionComplete()) return climb;

  for (int step = 0; step < kMaxClimbSteps && !IsPlayMaxLevelAt(&build, climb.level); ++step) {
    const int cost = GetNextLevelCopperCost(&build, climb.level);
    // A step without a copper price stops the climb below the cap, so the result never includes a
    // level that copper cannot buy.
    if (cost < 1) break;
    climb.copper = SaturatingAdd(climb.copper, cost);
    ++climb.level;
  }
  return climb;
}

int BuildUtils::GetCopperCostToPlayMax(const BuildBasic* build) {
  return build != nullptr ? GetClimbToPlayMax(*build).copper : 0;
}

// Adds the construction cost and the price of each level reached since: 200 to build, then 50 and
// 80, make 330 at level 3. Unlike the climb, a level without a copper price adds 0 and the sum
// goes on.
int BuildUtils::CalcCumulativeBuildCopperCost(const BuildBasic* build) {
  if (build == nullptr || build->mainCfg() == nullptr) return 0;

  int copper = GetCopperAmount(build->mainCfg()->BuildCost);
  if (!build->IsConstructionComplete()) return copper;
  // Starts at 2 because the construction cost already covers level 1.
  for (int level = 2; level <= build->level(); ++level) {
    copper = SaturatingAdd(copper, GetCopperAmount(GetLevelPrice(*build, level)));
  }
  return copper;
}

}  // namespace qelmara
