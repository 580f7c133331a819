/*
 * Filters text by code point: it decodes the UTF-8, drops what lies outside one range and encodes
 * the rest.
 */
#include "core/text/chinese_character_tool.h"

#include "base/text.h"

namespace qelmara {

std::string ChineseCharacterTool::RemoveNotChineseCharacter(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Both ends of the range are kept, so "A1王" becomes "王".
  std::erase_if(characters, [](char32_t character) { return character < U'一' || character > U'龥'; });
  return EncodeUtf8(characters);
}

}  // namespace qelmara
