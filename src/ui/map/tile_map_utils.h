#pragma once

#include "base/cell.h"
#include "base/geometry.h"

namespace qelmara {

// Between cells, world points and screen points.
class TileMapUtils {
 public:
  static Vec2 GetWorldPositionFromGrid(Cell cell);
  static Cell GetGridPositionFromWorld(Vec2 worldPoint);
  static Cell GetGridPositionFromScreenPos(Vec2 screenPoint);
  static Vec2 GetScreenPosFromGrid(Cell cell);
};

}  // namespace qelmara
