/*
 * Draws each family's border as one sprite per edge cell, whose picture is chosen by the sides on
 * the outline. DrawBorder replaces the family's earlier sprites through ClearBorder; an empty list
 * returns before that.
 */
#include "ui/map/tile_border_grid.h"

#include "base/diagnostics/log.h"
#include "base/ordered.h"
#include "gameplay/map/estate_outline.h"

namespace qelmara {

void TileBorderGrid::DrawBorder(FamilyId familyId, std::span<const Cell> cells, Color color) {
  if (cells.empty()) return LogWarning("[TileBorderGrid] neighbourSet为空，请先执行CollectAllNeighbors");

  // There is a picture for every set of sides, with one bit for each direction.
  OrderedMap<Cell, int> sidesByCell;
  for (const EstateOutline& outline : TraceBoundary(cells)) {
    // A cell can come up several times, so its sides gather: directions 0 and 2 give 1 | 4 = 5,
    // Border_5.png.
    for (const BoundaryEdge& edge : outline) sidesByCell[edge.cell] |= 1 << static_cast<int>(edge.direction);
  }
  ClearBorder(familyId);
  for (const auto& [cell, sides] : sidesByCell) {
    const std::string address = fmt::format("Assets/ABs/Tile/Border/Border_{}.png", sides);
    layer_.Set(nextKey_, {engine::Bitmap::Load(address), CellSquare(cell), color.WithAlpha(1)});
    borderMap_[familyId].push_back(nextKey_++);
  }
}

void TileBorderGrid::ClearBorder(FamilyId familyId) {
  if (const auto border = borderMap_.extract(familyId)) {
    for (const auto key : border.mapped()) layer_.Remove(key);
  }
}

}  // namespace qelmara
