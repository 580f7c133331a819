#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/cell.h"
#include "gameplay/map/ground/ground_tile.h"

namespace qelmara {

// The terrain: a block of cells whose south-west corner is (0, 0).
class GroundController {
 public:
  // Reads the layers [ground] and [scenery] of a text map. Throws when they are malformed.
  static GroundController Parse(std::string_view mapText);

  int width() const { return width_; }
  int height() const { return height_; }

  // Null outside the block.
  const GroundTile* GetTile(Cell cell) const;
  bool IsFlatGround(Cell cell) const { return GetTile(cell) != nullptr && !IsFlatWater(cell); }
  bool IsFlatWater(Cell cell) const { return IsWaterGroundType(cell) || IsSeaGroundType(cell); }
  bool IsWaterGroundType(Cell cell) const { return TryGetGroundType(cell) == GroundType::Water; }
  bool IsSeaGroundType(Cell cell) const { return TryGetGroundType(cell) == GroundType::Sea; }

 private:
  std::optional<GroundType> TryGetGroundType(Cell cell) const;
  int width_ = 0;
  int height_ = 0;
  std::vector<GroundTile> tiles_;  // Row after row from the south.
};

}  // namespace qelmara
