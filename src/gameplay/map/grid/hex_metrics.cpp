/*
 * Converts between the offset form of a cell that callers use, cube coordinates (x + y + z = 0)
 * and world points. Directions and lines are worked out in cube form, where steps and distances
 * are plain arithmetic. Results with fractions go through CubeRound and then CubeToOffset, so
 * GetLine and WorldToCell share one way back to a cell.
 */
#include "gameplay/map/grid/hex_metrics.h"

#include <cmath>
#include <numbers>

#include "base/rounding.h"

namespace qelmara {
namespace {

using Steps = std::array<Cell, 6>;

// Indexed by HexDirection, so the order must stay that of the enum.
constexpr Steps cubeDirections{{{0, 1, -1}, {1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}}};

// Keeps a line that runs along cell edges off the exact ties.
constexpr Vec3 lineNudge{0.000001f, 0.000002f, -0.000003f};

Vec3 Nudged(Cell cube) {
  return {static_cast<float>(cube.x) + lineNudge.x, static_cast<float>(cube.y) + lineNudge.y,
          static_cast<float>(cube.z) + lineNudge.z};
}

}  // namespace

// The step with the largest dot product wins, and on a tie the first in direction order. From (0,
// 0) to (3, 1) the cube delta is (3, 1, -4): E scores 7 and NE 5, so the answer is E. Equal cells
// give NE.
HexDirection HexMetrics::GetApproxDirection(Cell from, Cell to) {
  const Cell delta = OffsetToCube(to) - OffsetToCube(from);
  return std::ranges::max(kHexDirections, {}, [&](HexDirection direction) {
    const Cell step = cubeDirections[static_cast<int>(direction)];
    return delta.x * step.x + delta.y * step.y + delta.z * step.z;
  });
}

std::vector<Cell> HexMetrics::GetLine(Cell from, Cell to) {
  const int steps = GetDistance(from, to);
  // Without this, the share below would divide by zero.
  if (steps == 0) return {from};
  const Vec3 a = Nudged(OffsetToCube(from));
  const Vec3 b = Nudged(OffsetToCube(to));
  std::vector<Cell> line;
  for (int i = 0; i <= steps; ++i) {
    const float share = 1.0f / static_cast<float>(steps) * static_cast<float>(i);
    line.push_back(CubeToOffset(CubeRound({Lerp(a.x, b.x, share), Lerp(a.y, b.y, share), Lerp(a.z, b.z, share)})));
  }
  return line;
}

Cell HexMetrics::CubeToOffset(Cell cube) { return {cube.x + (cube.y >> 1), cube.y}; }

Cell HexMetrics::CubeRound(Vec3 cube) {
  Cell rounded{RoundToInt(cube.x), RoundToInt(cube.y), RoundToInt(cube.z)};
  const float dx = std::abs(static_cast<float>(rounded.x) - cube.x);
  const float dy = std::abs(static_cast<float>(rounded.y) - cube.y);
  const float dz = std::abs(static_cast<float>(rounded.z) - cube.z);
  // Rounding each component alone can break the zero sum, so the one that moved furthest is
  // recomputed from the other two. (0.4, 0.4, -0.8) rounds to (0, 0, -1); y moved more than z, so
  // it becomes 1.
  if (dx > dy && dx > dz) {
    rounded.x = -rounded.y - rounded.z;
  } else if (dy > dz) {
    rounded.y = -rounded.x - rounded.z;
  } else {
    rounded.z = -rounded.x - rounded.y;
  }
  return rounded;
}

Vec2 HexMetrics::CellToWorld(Cell cell) {
  const float column = static_cast<float>(cell.x) + ((cell.y & 1) != 0 ? 0.5f : 0.0f);
  return {column * kCellWidth, static_cast<float>(cell.y) * kRowPitch};
}

// The centre of cell (2, 3) gives r = 3 and q = 2.5 - 1.5 = 1, which CubeToOffset turns back into
// x = 1 + 1 = 2.
Cell HexMetrics::WorldToCell(Vec2 point) {
  const float r = point.y / kRowPitch;
  const float q = point.x / kCellWidth - r / 2;
  return CubeToOffset(CubeRound({q, r, -q - r}));
}

}  // namespace qelmara
