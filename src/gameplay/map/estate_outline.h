#pragma once

#include <span>
#include <vector>

#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {

// The side of an estate's cell that faces a cell outside the estate.
struct BoundaryEdge {
  Cell cell;
  HexDirection direction;

  friend bool operator==(const BoundaryEdge&, const BoundaryEdge&) = default;
};

// A closed ring: each edge starts at the corner where the one before it ends.
using EstateOutline = std::vector<BoundaryEdge>;

// One outline for each separate piece and for each hole, with every boundary edge exactly once.
std::vector<EstateOutline> TraceBoundary(std::span<const Cell> cells);

}  // namespace qelmara
