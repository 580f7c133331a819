/*
 * Reads a hex colour into float channels, or gives nothing when the '#', the length or a digit is
 * wrong.
 */
#include "base/color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "base/rounding.h"

namespace qelmara {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  // Alpha keeps its 1 when the text gives only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // "#F80" and "#FF8800" agree, since 8/15 equals 136/255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace qelmara
