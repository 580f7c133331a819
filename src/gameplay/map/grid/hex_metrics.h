#pragma once

#include <array>
#include <vector>

#include "base/cell.h"
#include "base/geometry.h"

namespace qelmara {

enum class HexDirection { NE, E, SE, SW, W, NW };
// The corners of a cell. The edge in direction d runs from corner d to the next one.
enum class HexOrientation { Up, UpRight, DownRight, Down, DownLeft, UpLeft };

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

  static Cell OffsetToCube(Cell cell);
  static Cell CubeToOffset(Cell cube);
  static Cell CubeRound(Vec3 cube);

  // The centre of a cell, and the cell under a point.
  static Vec2 CellToWorld(Cell cell);
  static Cell WorldToCell(Vec2 point);
  // A corner, at `rate` times its distance from the centre.
  static Vec2 GetOrientationPos(Cell cell, HexOrientation corner, float rate = 1);
};

// One side of a cell in world units, clockwise.
struct HexEdge {
  static HexEdge Get(Cell cell, HexDirection direction);

  Vec2 start;
  Vec2 end;
  Vec2 center;
};

}  // namespace qelmara
