/*
 * Turns a quest's rule for choosing a building into the id of one historic site drawn at random,
 * and an id back into its building, with 0 meaning no building.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_build_unit_resolver.h"

#include "core/random/game_rng.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"

namespace qelmara {

BuildUnitId FamilySchemeBuildUnitResolver::ResolveUnitId(cfg::SchemeBuildUnitResolve resolve) {
  return resolve == cfg::SchemeBuildUnitResolve::随机名胜 ? PickRandomHistoricScenicUnitId() : 0;
}

BuildUnitId FamilySchemeBuildUnitResolver::PickRandomHistoricScenicUnitId() {
  const std::vector<BuildHistoricScenic*> sites = BuildManager::Instance().GetHistoricScenicBuildList();
  if (sites.empty()) return 0;
  // The empty test must come first, since with no sites the upper bound would be -1.
  const BuildHistoricScenic* site = sites[GameRng::Range(0, static_cast<int>(sites.size()) - 1)];
  return site != nullptr ? site->unitId() : 0;
}

BuildBasic* FamilySchemeBuildUnitResolver::GetBuild(BuildUnitId unitId) {
  return unitId > 0 ? BuildManager::Instance().GetBuild(unitId) : nullptr;
}

}  // namespace qelmara
