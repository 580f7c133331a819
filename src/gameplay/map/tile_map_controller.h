#pragma once

#include "base/cell.h"

namespace qelmara {

// The extent and layers of the map.
class TileMapController {
 public:
  static bool IsOutOfBounds(Cell cell);
};

}  // namespace qelmara
