#pragma once

#include <map>
#include <span>
#include <vector>

#include "base/ids.h"
#include "ui/map/map_layers.h"

namespace qelmara {

// The families' borders: a line along the inside of each outline, and a band that fades inwards from it.
class TileBorderGrid {
 public:
  void DrawBorder(FamilyId familyId, std::span<const Cell> cells, Color color);
  void ClearBorder(FamilyId familyId);

 private:
  engine::SpriteLayer layer_{kBorderLayer};
  std::map<FamilyId, std::vector<engine::SpriteLayer::Key>> borderMap_;
  // Not keyed by cell: while one changes hands, two borders claim it for a moment.
  engine::SpriteLayer::Key nextKey_ = 0;
};

}  // namespace qelmara
