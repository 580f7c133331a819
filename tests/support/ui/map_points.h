#pragma once

#include "base/cell.h"
#include "base/geometry.h"
#include "engine/world/camera.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {

// Where the map's camera shows the middle of a cell, for a finger to tap it.
inline Vec2 ScreenPointOf(Cell cell) {
  return engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(cell));
}

}  // namespace qelmara
