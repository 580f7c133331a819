#pragma once

#include <optional>
#include <string>

#include "base/cell.h"
#include "base/ids.h"
#include "core/refusal.h"
#include "core/singleton.h"

namespace qelmara {

class Family;

// Where the player may build. The map saves nothing: every answer comes from the terrain, estates and buildings.
class MapManager : public Singleton<MapManager> {
 public:
  // Why not, or nothing when it is allowed.

  void Update();

  // A building being moved (0 for none) does not block its own cell. A parent node never changes an answer.
  Refusal GetBuildBlockReason(int buildId, Cell cell, BuildUnitId movingResourceId = 0,
                              BuildUnitId movingNodeId = 0) const;

  bool CheckPosCanBuildingBuild(Cell cell) const { return !GetGeneralBuildingBlockReason(cell); }
  bool CheckPosCanBridgeBuild(Cell cell) const { return !GetBridgeBlockReason(cell); }
  bool CheckPosCanIndustryNodeBuild(Cell cell, BuildUnitId movingNodeId = 0) const {
    return !GetIndustryNodeBlockReason(cell, movingNodeId);
  }
  bool CheckPosCanShowAncillaryBuildingBuild(Cell cell, BuildUnitId movingResourceId = 0) const {
    return !GetResourceBuildingBlockReason(cell, movingResourceId);
  }
  bool CheckPosCanAncillaryBuildingBuild(Cell cell) const { return CheckPosCanBuildingBuild(cell); }
  bool CheckPosCanPlaceBuild(int buildId, Cell cell, BuildUnitId movingResourceId = 0,
                             BuildUnitId movingNodeId = 0) const {
    return !GetBuildBlockReason(buildId, cell, movingResourceId, movingNodeId);
  }

  bool MyFamilyHasPlotForIndustryNode() const;
  // Whether the player may lift the building on the cell.
  bool CanEnterEditorAt(Cell cell) const;

 private:
  Refusal GetBridgeBlockReason(Cell cell) const;
  Refusal GetIndustryNodeBlockReason(Cell cell, BuildUnitId movingNodeId = 0) const;

  Refusal GetGeneralBuildingBlockReason(Cell cell, std::optional<Cell> ignoredCell = {}) const;
  Refusal GetResourceBuildingBlockReason(Cell cell, BuildUnitId movingResourceId = 0) const;
  std::optional<Cell> GetIndustryNodeIgnoreSurfacePos(BuildUnitId unitId) const;
  std::optional<Cell> GetAncillaryIgnoreSurfacePos(BuildUnitId unitId) const;
  bool IsMyFamilyBridge(const Family* family, Cell cell) const;
};

}  // namespace qelmara
