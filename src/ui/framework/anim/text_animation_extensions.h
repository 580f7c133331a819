#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/text.h"

namespace qelmara {

class TextAnimationExtensions {
 public:
  // The characters hop one after another, once. A space does not hop but keeps its turn.
  static engine::Tween TextJump(engine::Text& text, float height, float duration, float interval);
};

}  // namespace qelmara
