/*
 * Checks neighbours, distances, directions and lines on a hex grid whose odd rows are shifted half
 * a cell to the right, including rows below zero.
 */
#include "gameplay/map/grid/hex_metrics.h"

#include <gtest/gtest.h>

namespace qelmara {
namespace {

TEST(HexMetrics, NeighboursAgreeInBothParitiesAndBelowZero) {
  EXPECT_EQ(HexMetrics::GetNeighbor({0, 1}, HexDirection::NE), (Cell{1, 2}));
  // In C++ -1 % 2 is -1, so a parity test against 1 would take row -1 for an even one and answer
  // {-1, -2}.
  EXPECT_EQ(HexMetrics::GetNeighbor({0, -1}, HexDirection::SW), (Cell{0, -2}));
  for (const Cell cell : {Cell{0, 0}, Cell{3, 1}, Cell{-2, -1}, Cell{-5, -4}}) {
    EXPECT_EQ(HexMetrics::WorldToCell(HexMetrics::CellToWorld(cell)), cell);
    for (const HexDirection direction : kHexDirections) {
      const Cell neighbor = HexMetrics::GetNeighbor(cell, direction);
      EXPECT_EQ(HexMetrics::GetDistance(cell, neighbor), 1);
      EXPECT_EQ(HexMetrics::GetApproxDirection(neighbor, cell), Opposite(direction));
    }
  }
}

TEST(HexMetrics, ALineIsAChainOfNeighboursAndTiesGoToTheFirstDirection) {
  const std::vector<Cell> line = HexMetrics::GetLine({-3, -1}, {4, 6});
  EXPECT_EQ(line.back(), (Cell{4, 6}));
  for (std::size_t i = 1; i < line.size(); ++i) EXPECT_EQ(HexMetrics::GetDistance(line[i - 1], line[i]), 1);
  // The target lies straight up, as near to NE as to NW, so the order of the directions decides.
  EXPECT_EQ(HexMetrics::GetApproxDirection({0, 0}, {0, 6}), HexDirection::NE);
}

TEST(HexMetrics, DistancesAndLinesFollowTheOddRowLayout) {
  // Cell {1, 2} is two steps away by NE twice: {0, 0}, {0, 1}, {1, 2}.
  for (const auto& [to, distance] : {std::pair{Cell{3, 0}, 3}, {Cell{0, 2}, 2}, {Cell{1, 2}, 2}, {Cell{}, 0}}) {
    EXPECT_EQ(HexMetrics::GetDistance({}, to), distance);
  }
  EXPECT_EQ(HexMetrics::GetLine({}, {4, 0}), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(HexMetrics::GetLine({2, 2}, {2, 2}), (std::vector<Cell>{{2, 2}}));
  EXPECT_EQ(HexMetrics::GetApproxDirection({}, {5, 0}), HexDirection::E);
}

}  // namespace
}  // namespace qelmara
