#pragma once

#include "engine/world/sprite_layer.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {

// From the bottom up.
enum MapLayerOrder { kGroundLayer, kSceneryLayer, kBorderLayer, kGridLayer, kBridgeLayer, kBuildLayer, kPreviewLayer };

inline engine::SpriteLayer::Key KeyOf(Cell cell) { return engine::SpriteLayer::CellKey(cell.x, cell.y); }

// The square that a picture of one cell covers.
inline Rect CellSquare(Cell cell) {
  constexpr float kSide = HexMetrics::kCellHeight;
  const Vec2 center = HexMetrics::CellToWorld(cell);
  return {center.x - kSide / 2, center.y - kSide / 2, kSide, kSide};
}

}  // namespace qelmara
