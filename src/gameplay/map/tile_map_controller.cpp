#include "gameplay/map/tile_map_controller.h"

#include "base/unbuilt.h"

namespace qelmara {

bool TileMapController::IsOutOfBounds(Cell) {
  Unbuilt("map bounds");
  return false;
}

}  // namespace qelmara
