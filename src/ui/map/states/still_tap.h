#pragma once

#include <optional>

#include "base/cell.h"
#include "base/geometry.h"

namespace qelmara {

// Watches for a press and a release on one spot of the map.
class StillTap {
 public:
  // The cell that was tapped in this frame, if any.
  std::optional<Cell> Poll();

 private:
  std::optional<Vec2> lastPointer_;
};

}  // namespace qelmara
