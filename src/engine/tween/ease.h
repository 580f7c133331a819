/*
 * Names the easing curves and declares how to evaluate one and how to find one by name.
 */
#pragma once

#include <optional>
#include <string_view>

namespace qelmara::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress is clamped to 0..1, but the result may leave that range in between: Back and Elastic
// curves overshoot.
float Evaluate(Ease ease, float progress);
// From a member's name, as layouts give it.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace qelmara::engine
