/*
 * Decides whether the player's family may place a building on a cell, and says why not.
 * GetBuildBlockReason looks up the building type and hands over to one check per kind; nodes and
 * resource buildings add an ignored cell and then share the general check. An empty Refusal means
 * the placement is allowed. Nothing is changed by these checks, so they can be repeated while a
 * building is being moved.
 */
#include "gameplay/map/map_manager.h"

#include <algorithm>

#include "config/tables/tb_build_main.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"

namespace qelmara {
namespace {

constexpr char kNoFamily[] = "家族不存在，无法放置";

std::optional<Cell> CellOf(const BuildBasic* build) {
  return build != nullptr ? std::optional(build->pos()) : std::nullopt;
}

}  // namespace

void MapManager::Update() { MapStateController::Instance().Update(); }

// The moving ids matter only for their own kind: movingNodeId for 产业节点, movingResourceId for 原料建筑.
// An id of 0 means that a new building is being placed.
Refusal MapManager::GetBuildBlockReason(int buildId, Cell cell, BuildUnitId movingResourceId,
                                        BuildUnitId movingNodeId) const {
  const auto* row = ConfigUtils::GetBuildMainCfg(buildId);
  if (row == nullptr) return "不存在该建筑，无法放置";
  switch (row->BuildType) {
    case cfg::BuildType::产业节点:
      return GetIndustryNodeBlockReason(cell, movingNodeId);
    case cfg::BuildType::原料建筑:
      return GetResourceBuildingBlockReason(cell, movingResourceId);
    case cfg::BuildType::水面基建:
      return GetBridgeBlockReason(cell);
    default:
      return GetGeneralBuildingBlockReason(cell);
  }
}

// The first failing test supplies the message, so ownership is reported before occupation, and
// occupation before terrain.
Refusal MapManager::GetGeneralBuildingBlockReason(Cell cell, std::optional<Cell> ignoredCell) const {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return kNoFamily;
  // The family's own bridge is accepted as well as its land, so that buildings can stand on it.
  if (!family->ExistPos(cell) && !IsMyFamilyBridge(family, cell)) return "该地块不属于你的家族，请先购买土地";
  // A building being moved must not be blocked by itself. If it stands on (4, 2), that cell skips
  // the test while (5, 2) is still checked. An empty ignoredCell differs from any cell, so the
  // test then always runs.
  if (ignoredCell != cell && BuildManager::Instance().ExistSurfaceBuild(cell)) return "该地块已有建筑，无法重叠放置";
  if (!MapBuildTerrain::IsBuildableSurface(cell)) return "该地块地形不平整，无法放置建筑";
  return std::nullopt;
}

// Asks for any building on the cell, not just a surface one, because a bridge needs open water
// with neither a building nor another bridge.
Refusal MapManager::GetBridgeBlockReason(Cell cell) const {
  if (BuildManager::Instance().ExistBuild(cell)) return "该水面已有建筑或浮桥，无法重复放置";
  // Sea would fail the next test too; asking first gives it a message of its own.
  if (MapBuildTerrain::IsSeaGround(cell)) return "海面不可建造浮桥";
  if (!MapBuildTerrain::IsBridgeableWater(cell)) return "仅可在水面上建造浮桥";
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return kNoFamily;
  if (!family->ExistPos(cell)) return "浮桥只能建在己方已购水面上，请先购买该地块";
  return std::nullopt;
}

Refusal MapManager::GetIndustryNodeBlockReason(Cell cell, BuildUnitId movingNodeId) const {
  return GetGeneralBuildingBlockReason(cell, GetIndustryNodeIgnoreSurfacePos(movingNodeId));
}

Refusal MapManager::GetResourceBuildingBlockReason(Cell cell, BuildUnitId movingResourceId) const {
  return GetGeneralBuildingBlockReason(cell, GetAncillaryIgnoreSurfacePos(movingResourceId));
}

// The cell the node stands on now, or empty for id 0 or a node that is not found. Empty means that
// no occupied cell is excused.
std::optional<Cell> MapManager::GetIndustryNodeIgnoreSurfacePos(BuildUnitId unitId) const {
  return unitId != 0 ? CellOf(BuildManager::Instance().GetIndustryNodeBuild(unitId)) : std::nullopt;
}

std::optional<Cell> MapManager::GetAncillaryIgnoreSurfacePos(BuildUnitId unitId) const {
  return unitId != 0 ? CellOf(BuildManager::Instance().GetResourceBuild(unitId)) : std::nullopt;
}

// Compares the family id stored on the bridge itself, not the owner of the water beneath it.
bool MapManager::IsMyFamilyBridge(const Family* family, Cell cell) const {
  const BuildBasic* bridge = BuildManager::Instance().GetBridgeBuild(cell);
  return family != nullptr && bridge != nullptr && bridge->familyId() == family->familyId();
}

// Tries the family's cells one by one and stops at the first that will do; an estate without cells
// gives false.
bool MapManager::MyFamilyHasPlotForIndustryNode() const {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr &&
         std::ranges::any_of(family->posList(), [this](Cell cell) { return CheckPosCanBuildingBuild(cell); });
}

bool MapManager::CanEnterEditorAt(Cell cell) const {
  // The ownership test has to come first, because the next step dereferences whatever GetBuild
  // finds at the cell.
  if (!BuildManager::Instance().ExistBuildBelongToPlayer(cell)) return false;
  const auto* row = ConfigUtils::GetBuildMainCfg(BuildManager::Instance().GetBuild(cell)->buildId());
  return row != nullptr && MapProtocol::IsStorableBuildType(row->BuildType);
}

}  // namespace qelmara
