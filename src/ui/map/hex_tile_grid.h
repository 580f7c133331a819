#pragma once

#include <span>
#include <string_view>

#include "ui/map/map_layers.h"

namespace qelmara {

// An outline round each of a set of cells, shown or hidden as a whole. It starts hidden.
class HexTileGrid {
 public:
  explicit HexTileGrid(std::string_view markerAddress);

  // Each replaces the cells drawn before.
  void DrawGrid(std::span<const Cell> cells);
  void DrawGridInBounds();

  bool isActive() const { return active_; }
  void SetActive(bool active);

 private:
  engine::Bitmap marker_;
  engine::SpriteLayer layer_{kGridLayer};
  bool active_ = false;
};

}  // namespace qelmara
