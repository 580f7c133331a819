/*
 * Leaves the hexagon arithmetic to HexMetrics. A screen point first passes through the main
 * camera, so its cell depends on the view at the call.
 */
#include "ui/map/tile_map_utils.h"

#include "engine/world/camera.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {

Vec2 TileMapUtils::GetWorldPositionFromGrid(Cell cell) { return HexMetrics::CellToWorld(cell); }

Cell TileMapUtils::GetGridPositionFromWorld(Vec2 worldPoint) { return HexMetrics::WorldToCell(worldPoint); }

Cell TileMapUtils::GetGridPositionFromScreenPos(Vec2 screenPoint) {
  return GetGridPositionFromWorld(engine::Camera::Main().ScreenToWorldPoint(screenPoint));
}

}  // namespace qelmara
