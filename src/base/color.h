#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelmara {

// Channels from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace qelmara
