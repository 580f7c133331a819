/*
 * Maps Ease to Qt's easing curves through one table whose index is the Ease value. Evaluate reads
 * the table by index, and ParseEase searches it for the curve that Qt knows by the given name.
 */
#include "engine/tween/ease.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <algorithm>
#include <array>
#include <string>

namespace qelmara::engine {
namespace {

using Curve = QEasingCurve;

// In the order of Ease.
constexpr std::array kCurves = {
    Curve::Linear,       Curve::InSine,  Curve::OutSine,  Curve::InOutSine,  Curve::InQuad,    Curve::OutQuad,
    Curve::InOutQuad,    Curve::InCubic, Curve::OutCubic, Curve::InOutCubic, Curve::InQuart,   Curve::OutQuart,
    Curve::InOutQuart,   Curve::InQuint, Curve::OutQuint, Curve::InOutQuint, Curve::InExpo,    Curve::OutExpo,
    Curve::InOutExpo,    Curve::InCirc,  Curve::OutCirc,  Curve::InOutCirc,  Curve::InElastic, Curve::OutElastic,
    Curve::InOutElastic, Curve::InBack,  Curve::OutBack,  Curve::InOutBack,  Curve::InBounce,  Curve::OutBounce,
    Curve::InOutBounce};
// Catches a member added without its curve, but not two entries in the wrong order.
static_assert(kCurves.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
  // The ends are exact, so a finished tween lands on its end value without rounding.
  if (progress <= 0 || progress >= 1) return std::clamp(progress, 0.f, 1.f);
  return static_cast<float>(Curve(kCurves[static_cast<size_t>(ease)]).valueForProgress(progress));
}

std::optional<Ease> ParseEase(std::string_view name) {
  // An unknown name gives -1, which matches no entry. Names that Qt knows but the table lacks,
  // such as OutInQuad, are refused too.
  const int type = QMetaEnum::fromType<Curve::Type>().keyToValue(std::string(name).c_str());
  const auto found = std::ranges::find_if(kCurves, [type](int curve) { return curve == type; });
  if (found == kCurves.end()) return std::nullopt;
  return static_cast<Ease>(found - kCurves.begin());
}

}  // namespace qelmara::engine
