#pragma once

#include <optional>
#include <utility>

namespace qelmara {

// Follows two fingers from frame to frame.
class PinchGesture {
 public:
  // How many pixels further apart they are than in the last frame. A pinch that was ever blocked counts for nothing
  // until every finger is lifted.
  float Sample(bool blocked);

 private:
  struct Reading {
    std::pair<int, int> fingers;  // The lower id first.
    float distance;
  };

  std::optional<Reading> last_;
  bool waitForRelease_ = false;
};

}  // namespace qelmara
