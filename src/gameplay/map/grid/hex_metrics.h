#pragma once

#include <array>
#include <cstdlib>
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

  // Inline, with the distance: the rules ask them of every cell of an estate and of its border, many times a year.
  static Cell GetNeighbor(Cell cell, HexDirection direction) {
    return cell + ((cell.y & 1) != 0 ? kEvenRowOffsets : kOddRowOffsets)[static_cast<int>(direction)];
  }
  // In direction order.
  static std::array<Cell, 6> GetNeighbors(Cell cell) {
    const std::array<Cell, 6>& offsets = (cell.y & 1) != 0 ? kEvenRowOffsets : kOddRowOffsets;
    std::array<Cell, 6> neighbors;
    for (std::size_t direction = 0; direction < offsets.size(); ++direction)
      neighbors[direction] = cell + offsets[direction];
    return neighbors;
  }
  static HexDirection GetApproxDirection(Cell from, Cell to);
  static int GetDistance(Cell a, Cell b) {
    const Cell delta = OffsetToCube(b) - OffsetToCube(a);
    return (std::abs(delta.x) + std::abs(delta.y) + std::abs(delta.z)) / 2;
  }
  // Both ends included.
  static std::vector<Cell> GetLine(Cell from, Cell to);

  // The centre of a cell, and the cell under a point.
  static Vec2 CellToWorld(Cell cell);
  static Cell WorldToCell(Vec2 point);

 private:
  // By direction. Each is named for the parity opposite to the rows it serves: the odd offsets are read for even rows.
  static constexpr std::array<Cell, 6> kOddRowOffsets{{{0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
  static constexpr std::array<Cell, 6> kEvenRowOffsets{{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}}};

  static Cell OffsetToCube(Cell cell) {
    const int q = cell.x - (cell.y >> 1);
    return {q, cell.y, -q - cell.y};
  }
  static Cell CubeToOffset(Cell cube);
  static Cell CubeRound(Vec3 cube);
};

}  // namespace qelmara
