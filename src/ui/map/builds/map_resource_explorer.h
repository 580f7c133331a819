#pragma once

#include <optional>
#include <string>

#include "engine/assets/bitmap.h"

namespace qelmara {

// The pictures of the buildings. What is missing is logged and gives no picture.
class MapResourceExplorer {
 public:
  static engine::Sprite GetBuildSprite(int buildId, int level = 1);
  // Where a building's picture lies when its cell's centre is at a world point.
  static Rect GetBuildArea(Vec2 cellCenter);

 private:
  // None when the template has no picture for that level.
  static std::optional<std::string> GetBuildResPath(int buildId, int level);
};

}  // namespace qelmara
