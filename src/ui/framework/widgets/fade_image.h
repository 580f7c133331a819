#pragma once

#include <algorithm>

#include "engine/widgets/image.h"

namespace qelmara {

enum class HorizontalFadeMode { CenterToSides, LeftToRight };

// A picture that fades out sideways.
class FadeImage : public engine::Image {
 public:
  using Image::Image;

  HorizontalFadeMode FadeMode() const { return static_cast<HorizontalFadeMode>(GetInt("fadeMode")); }
  void SetFadeMode(HorizontalFadeMode mode) { Set("fadeMode", static_cast<int>(mode)); }
  float EndAlpha() const { return GetFloat("endAlpha"); }
  void SetEndAlpha(float alpha) { Set("endAlpha", std::clamp(alpha, 0.f, 1.f)); }
};

}  // namespace qelmara
