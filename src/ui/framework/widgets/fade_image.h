#pragma once

#include <algorithm>

#include "engine/widgets/image.h"

namespace qelmara {

enum class HorizontalFadeMode { CenterToSides, LeftToRight };

// A picture that fades out sideways.
class FadeImage : public engine::Image {
 public:
  using Image::Image;
};

}  // namespace qelmara
