#pragma once

#include "gameplay/map/grid_pos.h"

namespace qelmara {

// What the ground of a cell allows.
class MapBuildTerrain {
 public:
  static bool CanBuyLandAt(GridPos cell);
};

}  // namespace qelmara
