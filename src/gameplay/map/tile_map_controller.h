#pragma once

#include "base/cell.h"
#include "gameplay/map/ground/ground_controller.h"

namespace qelmara {

// The terrain in play, and its extent. Until one is loaded the map has no ground and no edge.
class TileMapController {
 public:
  // Loads the game's own world. Throws when its file is missing or malformed.
  static void LoadWorld();
  static void SetGround(GroundController ground);

  // Null until a terrain is loaded.
  static const GroundController* groundController();
  static Cell northWestGridPos();
  static Cell southEastGridPos();
  static bool IsOutOfBounds(Cell cell);
};

}  // namespace qelmara
