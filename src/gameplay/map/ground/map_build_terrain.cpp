/*
 * Answers what a cell allows by combining the terrain, the bridges, the building table and family
 * land. The ground controller is fetched anew for each question, and without one the terrain tests
 * say no. Nothing is stored here, so answers follow the current state of the managers.
 */
#include "gameplay/map/ground/map_build_terrain.h"

#include <algorithm>

#include "config/tables/tb_build_main.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

// A bridge makes a water cell buildable, though its ground type stays water.
bool MapBuildTerrain::IsBuildableSurface(Cell cell) {
  const auto* ground = TileMapController::groundController();
  return ground != nullptr && (ground->IsFlatGround(cell) || BuildManager::Instance().ExistBridgeAt(cell));
}

// Sea is a ground type of its own and does not count here.
bool MapBuildTerrain::IsBridgeableWater(Cell cell) {
  const auto* ground = TileMapController::groundController();
  return ground != nullptr && ground->IsWaterGroundType(cell);
}

bool MapBuildTerrain::IsSeaGround(Cell cell) {
  const auto* ground = TileMapController::groundController();
  return ground != nullptr && ground->IsSeaGroundType(cell);
}

bool MapBuildTerrain::IsBridgeBuild(int buildId) {
  const auto* row = Table<cfg::TbBuildMain>().GetOrDefault(buildId);
  return row != nullptr && IsBridgeBuildType(row->BuildType);
}

bool MapBuildTerrain::IsBridgeBuild(const BuildBasic* build) {
  return build != nullptr && IsBridgeBuild(build->buildId());
}

// Looks at the six neighbours only; whether the family holds the cell itself plays no part.
bool MapBuildTerrain::IsAdjacentToFamilyLand(const Family* family, Cell cell) {
  return family != nullptr &&
         std::ranges::any_of(HexMetrics::GetNeighbors(cell), [&](Cell neighbor) { return family->ExistPos(neighbor); });
}

bool MapBuildTerrain::IsAdjacentToMyFamilyLand(Cell cell) {
  return IsAdjacentToFamilyLand(FamilyManager::Instance().myFamily(), cell);
}

}  // namespace qelmara
