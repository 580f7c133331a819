#pragma once

#include "base/cell.h"

namespace qelmara {

// What the ground of a cell allows.
class MapBuildTerrain {
 public:
  static bool CanBuyLandAt(Cell cell);
};

}  // namespace qelmara
