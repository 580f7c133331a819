/*
 * Draws a generation slot in one of three looks: Unknown swaps in the object without a character,
 * while Enabled and Grey share the other and differ in text colour and grey filter.
 */
#include "ui/screens/clan/generation_name_edit/role_generation_character_box.h"

#include "base/color.h"
#include "engine/widgets/text.h"

namespace qelmara {
namespace {

const Color kEnabledColor = Color::Parse("#58381F").value();
const Color kGreyColor = Color::Parse("#4A4948").value();

}  // namespace

void RoleGenerationCharacterBox::ApplyDisplay(DisplayState state, std::string_view character) {
  const bool isUnknown = state == DisplayState::Unknown;
  go存在汉字.SetActive(!isUnknown);
  go不存在汉字.SetActive(isUnknown);
  // Returns before the text is touched, so the character argument is ignored for an unknown slot.
  if (isUnknown) return gray不存在汉字.SetIsGray(true);

  textp字.SetText(engine::Text::Literal(character));
  textp字.SetColor(state == DisplayState::Grey ? kGreyColor : kEnabledColor);
  gray存在汉字.SetIsGray(state == DisplayState::Grey);
}

}  // namespace qelmara
