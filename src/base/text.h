#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Lengths and positions here count characters, never bytes.
namespace qelmara {

bool IsValidUtf8(std::string_view text);
// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int Utf8Length(std::string_view text);
// Takes what there is when the range runs past the end. A negative count means the rest.
std::string Utf8Substr(std::string_view text, int start, int count = -1);
std::vector<std::string> Utf8Characters(std::string_view text);

// White space includes the ideographic space U+3000.
bool IsWhiteSpace(char32_t character);
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

bool ContainsText(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty fields.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);

// Each takes the whole text but for white space round it, and gives nothing for anything else.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// "+5" for a gain; "0" and "-3" as they are.
std::string SignedNumber(int value);

// Fills "{0}", "{1}", ... in a text from a table. Other braces, and numbers without a value, stay as they are.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <typename... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  const std::vector<std::string> values{fmt::format("{}", args)...};
  return FillPlaceholders(pattern, values);
}

}  // namespace qelmara
