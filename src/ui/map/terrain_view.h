#pragma once

#include <unordered_set>

#include "gameplay/map/ground/ground_controller.h"
#include "ui/map/map_layers.h"

namespace qelmara {

// The painted ground and the scenery on it. Only what lies near the view is held, whatever the size of the map.
class TerrainView {
 public:
  explicit TerrainView(const GroundController& ground) : ground_(ground) {}

  void Follow(const Rect& view);
  // Scenery gives way to a building.
  void SetCovered(Cell cell, bool covered);
  void UncoverAll();

 private:
  void FollowWithSheets(const Rect& view);
  void FollowWithScenery(const Rect& view);
  void DrawScenery(Cell cell);

  const GroundController& ground_;
  engine::SpriteLayer sheetLayer_{kGroundLayer};
  engine::SpriteLayer sceneryLayer_{kSceneryLayer};
  std::unordered_set<Cell> sheets_;  // By column and row.
  std::unordered_set<Cell> sceneryCells_;
  std::unordered_set<Cell> covered_;
};

}  // namespace qelmara
