#pragma once

#include "base/cell.h"
#include "base/geometry.h"
#include "engine/assets/bitmap.h"
#include "engine/world/camera.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {

// Where the map's camera shows the middle of a cell, for a finger to tap it.
inline Vec2 ScreenPointOf(Cell cell) {
  return engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(cell));
}

// Whether the marker under a building being placed shows green, where it may stand, rather than red. Its rim is read
// low on the cell, where the building's picture leaves it in sight, on a picture of the half-sized window.
inline bool PlacingMarkerIsGreen(const engine::Bitmap& window, Cell cell) {
  int greener = 0;
  for (const HexDirection side : {HexDirection::W, HexDirection::SW, HexDirection::SE}) {
    const Vec2 centre = ScreenPointOf(cell);
    const Vec2 rim = centre + (ScreenPointOf(HexMetrics::GetNeighbor(cell, side)) - centre) * 0.45f;
    const engine::Pixel pixel = window.At(static_cast<int>(rim.x / 2), static_cast<int>((1920 - rim.y) / 2));
    greener += pixel.g > pixel.r ? 1 : -1;
  }
  return greener > 0;
}

}  // namespace qelmara
