#pragma once

#include "gameplay/map/grid_pos.h"

namespace qelmara {

// The extent and layers of the map.
class TileMapController {
 public:
  static bool IsOutOfBounds(GridPos cell);
};

}  // namespace qelmara
