/*
 * Traces the boundary of sets of hex cells and compares it with one worked out by brute force from
 * each cell's neighbours. The outlines must form closed loops and hold each outward edge exactly
 * once.
 */
#include "gameplay/map/estate_outline.h"

#include <cmath>
#include <numbers>
#include <random>

namespace qelmara {
namespace {

// A pointy-top cell's corners clockwise from the top: the edge in direction d runs from corner d to the next.
Vec2 Corner(Cell cell, int corner) {
  // Corner 0 lies at 90 degrees, corner 1 at 30 and corner 2 at -30. Corner 6, the end of the last
  // edge, wraps round to the top.
  const float angle = std::numbers::pi_v<float> * (0.5f - static_cast<float>(corner % 6) / 3);
  return HexMetrics::CellToWorld(cell) + Vec2{std::cos(angle), std::sin(angle)} * (HexMetrics::kCellHeight / 2);
}
Vec2 EdgeStart(const BoundaryEdge& edge) { return Corner(edge.cell, static_cast<int>(edge.direction)); }
Vec2 EdgeEnd(const BoundaryEdge& edge) { return Corner(edge.cell, static_cast<int>(edge.direction) + 1); }

void ExpectExactBoundary(const std::vector<Cell>& estate) {
  std::vector<BoundaryEdge> traced;
  for (const EstateOutline& outline : TraceBoundary(estate)) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const BoundaryEdge& next = outline[(i + 1) % outline.size()];
      const Vec2 gap = EdgeEnd(outline[i]) - EdgeStart(next);
      EXPECT_LT(gap.length(), 0.001f);
      traced.push_back(outline[i]);
    }
  }
  for (const Cell cell : estate) {
    for (const HexDirection direction : kHexDirections) {
      const bool facesOut = std::ranges::count(estate, HexMetrics::GetNeighbor(cell, direction)) == 0;
      // Erase reports how many copies it removed, so a repeated edge gives 2 and fails, as does an
      // inner edge. Whatever is left in traced afterwards belongs to no cell of the estate.
      EXPECT_EQ(std::erase(traced, BoundaryEdge{cell, direction}), facesOut ? 1 : 0);
    }
  }
  EXPECT_TRUE(traced.empty());
}

template <typename Predicate>
std::vector<Cell> CellsWhere(Predicate belongs) {
  std::vector<Cell> cells;
  for (int y = -4; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      if (belongs(Cell{x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

TEST(EstateOutlineTest, AnIslandInsideARingKeepsItsOutline) {
  // The empty cells at distance 1 part the centre from the ring, which makes three outlines: the
  // ring's outer side, its inner side and the island.
  const auto estate = CellsWhere([](Cell cell) { return cell == Cell{} || HexMetrics::GetDistance({}, cell) == 2; });
  EXPECT_EQ(TraceBoundary(estate).size(), 3);
  ExpectExactBoundary(estate);
}

TEST(EstateOutlineTest, RandomEstatesHaveEachBoundaryEdgeOnce) {
  std::mt19937 random(1);
  for (unsigned percent = 0; percent <= 100; ++percent) {
    ExpectExactBoundary(CellsWhere([&](Cell) { return random() % 100 < percent; }));
  }
}

}  // namespace
}  // namespace qelmara
