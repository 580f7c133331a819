#pragma once

#include <concepts>

#include "engine/widgets/text.h"

namespace qelmara {

// The game's text. Table texts mark their line breaks with "#n".
class TextPro : public engine::Text {
 public:
  using Text::Text;

  void SetText(std::string_view text);
  void SetText(std::integral auto number) { SetText(std::to_string(number)); }

  static std::string WithLineBreaks(std::string_view text);
};

}  // namespace qelmara
