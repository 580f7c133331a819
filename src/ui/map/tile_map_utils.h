#pragma once

#include <cstdlib>

#include "base/cell.h"
#include "base/geometry.h"

namespace qelmara {

// Between cells, world points and screen points.
class TileMapUtils {
 public:
  static Vec2 GetWorldPositionFromGrid(Cell cell);
  static Cell GetGridPositionFromScreenPos(Vec2 screenPoint);
  // The same for a cell on every redraw, and different for its neighbours: from 0 to n - 1.
  static int GetSeededRandomValue(Cell cell, int n) { return std::abs(cell.x + cell.y) % n; }

 private:
  static Cell GetGridPositionFromWorld(Vec2 worldPoint);
};

}  // namespace qelmara
