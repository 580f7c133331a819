#pragma once

namespace qelmara::engine {

// The canvas. Screen points are in its pixels, from the bottom left corner with y up.
struct Screen {
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;
  static constexpr float kAspect = kWidth / kHeight;
};

}  // namespace qelmara::engine
