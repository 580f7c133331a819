#pragma once

#include <string>
#include <string_view>

namespace qelmara {

// Keeps names to the common Chinese characters, U+4E00 to U+9FA5.
class ChineseCharacterTool {
 public:
  static constexpr char ChineseOnlyTip[] = "请输入中文";

  static bool IsContainNonChinese(std::string_view text) { return RemoveNotChineseCharacter(text) != text; }
  static std::string RemoveNotChineseCharacter(std::string_view text);
};

}  // namespace qelmara
