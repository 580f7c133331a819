#pragma once

#include "base/cell.h"
#include "config/enums/build_type.h"

namespace qelmara {

class BuildBasic;
class Family;

// What the ground of a cell allows.
class MapBuildTerrain {
 public:
  // Flat ground, or a bridge.
  static bool IsBuildableSurface(Cell cell);
  static bool IsBridgeableWater(Cell cell);
  static bool IsSeaGround(Cell cell);
  static bool CanBuyLandAt(Cell cell) { return !IsSeaGround(cell); }

  static bool IsBridgeBuild(int buildId);
  static bool IsBridgeBuild(const BuildBasic* build);

  static bool IsAdjacentToFamilyLand(const Family* family, Cell cell);
  static bool IsAdjacentToMyFamilyLand(Cell cell);

 private:
  static bool IsBridgeBuildType(cfg::BuildType type) { return type == cfg::BuildType::水面基建; }
};

}  // namespace qelmara
