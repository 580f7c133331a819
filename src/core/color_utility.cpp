/*
 * Converts hue, saturation and lightness to RGB by finding which sixth of the colour wheel the hue
 * is in. The public calls rescale degrees and percents for HSLtoRGB.
 */
#include "core/color_utility.h"

#include <cmath>

#include "base/rounding.h"

namespace qelmara {

// Floor wraps negatives upwards too: -0.25 becomes 0.75.
float ColorUtility::Frac(float value) { return value - std::floor(value); }

Color ColorUtility::HSLtoRGB(float hue, float saturation, float lightness) {
  const float sector = Frac(hue) * 6;
  const float chroma = Clamp01(saturation) * (1 - std::abs(2 * Clamp01(lightness) - 1));
  const float low = Clamp01(lightness) - chroma / 2;
  // Hue 180 at full saturation and lightness 0: sector 3, chroma 1, low 0, middle 1, giving cyan.
  const float middle = low + chroma * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
  const float high = low + chroma;
  if (sector < 1) return {high, middle, low};
  if (sector < 2) return {middle, high, low};
  if (sector < 3) return {low, high, middle};
  if (sector < 4) return {low, middle, high};
  if (sector < 5) return {middle, low, high};
  return {high, low, middle};
}

Color ColorUtility::PhotoshopColorize(float hue, float saturation, float lightness) {
  return HSLtoRGB(hue / 360, saturation / 100, lightness / 100 + 0.5f);
}

Color ColorUtility::PhotoshopColorize(HSL hsl) {
  return PhotoshopColorize(static_cast<float>(hsl.h), static_cast<float>(hsl.s), static_cast<float>(hsl.l));
}

}  // namespace qelmara
