#pragma once

#include <string_view>

#include "base/color.h"
#include "config/records/color_hsl.h"

namespace qelmara {

// Hue in degrees, saturation in percent, lightness as an offset in percent from the middle.
struct HSL {
  constexpr HSL() = default;
  constexpr HSL(int hue, int saturation, int lightness) : h(hue), s(saturation), l(lightness) {}
  constexpr HSL(const cfg::ColorHSL& row) : HSL(row.H, row.S, row.L) {}  // NOLINT: converts on purpose.
  constexpr operator cfg::ColorHSL() const { return {h, s, l}; }         // NOLINT

  friend constexpr bool operator==(HSL, HSL) = default;

  int h = 0;
  int s = 0;
  int l = 0;
};

class ColorUtility {
 public:
  // Lightness -50 is black, 0 the pure colour and 50 white.
  static Color PhotoshopColorize(float hue, float saturation, float lightness);
  static Color PhotoshopColorize(HSL hsl);
  // White when the text does not parse.
  static Color GetColorByHtml(std::string_view htmlString) { return Color::Parse(htmlString).value_or(Color{}); }

 private:
  // Hue in turns; the others from 0 to 1.
  static Color HSLtoRGB(float hue, float saturation, float lightness);
  static float Frac(float value);
};

}  // namespace qelmara
