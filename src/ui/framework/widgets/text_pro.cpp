/*
 * Turns the "#n" marks of a text into line breaks before the base text widget gets it.
 */
#include "ui/framework/widgets/text_pro.h"

namespace qelmara {

void TextPro::SetText(std::string_view text) { Text::SetText(WithLineBreaks(text)); }

std::string TextPro::WithLineBreaks(std::string_view text) {
  constexpr std::string_view kMark = "#n";
  std::string result(text);
  // Each search starts at the break just written.
  for (size_t at = result.find(kMark); at != std::string::npos; at = result.find(kMark, at)) {
    result.replace(at, kMark.size(), "\n");
  }
  return result;
}

}  // namespace qelmara
