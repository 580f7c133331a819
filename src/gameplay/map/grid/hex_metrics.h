#pragma once

#include <array>
#include <vector>

#include "base/cell.h"
#include "base/geometry.h"

namespace qelmara {

enum class HexDirection { NE, E, SE, SW, W, NW };

inline constexpr std::array kHexDirections{HexDirection::NE, HexDirection::E, HexDirection::SE,
                                           HexDirection::SW, HexDirection::W, HexDirection::NW};

constexpr HexDirection Next(HexDirection direction) { return kHexDirections[(static_cast<int>(direction) + 1) % 6]; }
constexpr HexDirection Opposite(HexDirection direction) {
  return kHexDirections[(static_cast<int>(direction) + 3) % 6];
}
constexpr HexDirection Previous(HexDirection direction) {
  return kHexDirections[(static_cast<int>(direction) + 5) % 6];
}

// The geometry of the map: pointy-top cells, y up, odd rows half a cell further east.
class HexMetrics {
 public:
  // World units. A cell is one unit from its top corner to its bottom one.
  static constexpr float kCellHeight = 1;
  static constexpr float kCellWidth = 0.8660254f;
  static constexpr float kRowPitch = 0.75f;

  static Cell GetNeighbor(Cell cell, HexDirection direction);
  // In direction order.
  static std::array<Cell, 6> GetNeighbors(Cell cell);
  static HexDirection GetApproxDirection(Cell from, Cell to);
  static int GetDistance(Cell a, Cell b);
  // Both ends included.
  static std::vector<Cell> GetLine(Cell from, Cell to);

  // The centre of a cell, and the cell under a point.
  static Vec2 CellToWorld(Cell cell);
  static Cell WorldToCell(Vec2 point);

 private:
  static Cell OffsetToCube(Cell cell);
  static Cell CubeToOffset(Cell cube);
  static Cell CubeRound(Vec3 cube);
};

}  // namespace qelmara
