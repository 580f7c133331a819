/*
 * Draws one marker picture per cell into a sprite layer. Visibility is kept apart from the
 * contents, so a grid can be redrawn while hidden.
 */
#include "ui/map/hex_tile_grid.h"

#include <vector>

#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

HexTileGrid::HexTileGrid(std::string_view markerAddress) : marker_(engine::Bitmap::Load(markerAddress)) {
  SetActive(false);
}

void HexTileGrid::DrawGrid(std::span<const Cell> cells) {
  layer_.Clear();
  for (const Cell cell : cells) layer_.Set(KeyOf(cell), {marker_, CellSquare(cell), {}});
}

void HexTileGrid::DrawGridInBounds() {
  const Cell northWest = TileMapController::northWestGridPos();
  const Cell southEast = TileMapController::southEastGridPos();
  std::vector<Cell> cells;
  // Rows grow from south to north, so the south-east corner gives the lowest y and the north-west
  // corner the highest.
  for (int y = southEast.y; y <= northWest.y; ++y) {
    for (int x = northWest.x; x <= southEast.x; ++x) cells.push_back({x, y});
  }
  DrawGrid(cells);
}

void HexTileGrid::SetActive(bool active) {
  active_ = active;
  layer_.SetVisible(active);
}

}  // namespace qelmara
