#include "gameplay/map/estate_outline.h"

#include <bitset>
#include <unordered_map>

namespace qelmara {
namespace {

// Each cell of the estate, with those of its edges that are on an outline already. One outside cell can touch
// several outlines, so it is the edges that must be remembered.
using TracedEdges = std::unordered_map<Cell, std::bitset<kHexDirections.size()>>;

// Goes on clockwise round the same cell, unless the estate continues there.
BoundaryEdge NextEdge(BoundaryEdge edge, const TracedEdges& estate) {
  const Cell ahead = HexMetrics::GetNeighbor(edge.cell, Next(edge.direction));
  return estate.contains(ahead) ? BoundaryEdge{ahead, Previous(edge.direction)}
                                : BoundaryEdge{edge.cell, Next(edge.direction)};
}

EstateOutline CollectEdge(BoundaryEdge first, TracedEdges& estate) {
  EstateOutline outline;
  BoundaryEdge edge = first;
  do {
    outline.push_back(edge);
    estate[edge.cell].set(static_cast<size_t>(edge.direction));
    edge = NextEdge(edge, estate);
  } while (edge != first);
  return outline;
}

}  // namespace

std::vector<EstateOutline> TraceBoundary(std::span<const Cell> cells) {
  TracedEdges estate;
  for (const Cell cell : cells) estate.try_emplace(cell);

  std::vector<EstateOutline> outlines;
  for (const Cell cell : cells) {
    for (const HexDirection direction : kHexDirections) {
      const bool isTraced = estate[cell].test(static_cast<size_t>(direction));
      if (isTraced || estate.contains(HexMetrics::GetNeighbor(cell, direction))) continue;
      outlines.push_back(CollectEdge({cell, direction}, estate));
    }
  }
  return outlines;
}

}  // namespace qelmara
