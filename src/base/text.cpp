/*
 * Functions that count or classify characters decode the UTF-8 into code points, work on those and
 * encode the result back, so broken bytes in their input come out as U+FFFD. Searching, splitting
 * and joining stay on the bytes, and replacing is a split followed by a join. Numbers are trimmed
 * first and must then be used up to the last character. Nothing here keeps state between calls.
 */
#include "base/text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace qelmara {
namespace {

// std::from_chars accepts no leading plus, so one is removed first: " +5 " gives 5. "+-5" keeps
// its plus and therefore fails. Empty text, a value out of range and left-over characters, as in
// "5x", all give nothing.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  // The unchecked conversion needs valid input, which find_invalid ensures for the range before
  // `broken`. Only one byte is skipped after each break, so a sequence cut short can give several
  // U+FFFD: the bytes E4 BD alone give two.
  for (auto at = text.begin(); at != text.end();) {
    const auto broken = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, broken, std::back_inserter(characters));
    if (broken == text.end()) break;
    characters += U'\uFFFD';
    at = broken + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  // This conversion throws on an invalid code point, such as a lone surrogate. DecodeUtf8 never
  // yields one.
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

int Utf8Length(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Utf8Substr(std::string_view text, int start, int count) {
  const std::u32string characters = DecodeUtf8(text);
  // substr throws when it starts past the end, so the start is clamped to the range first. For
  // "abc" with start 5, `first` becomes 3 and the result is empty.
  const std::size_t first = std::min<std::size_t>(std::max(start, 0), characters.size());
  return EncodeUtf8(characters.substr(first, count < 0 ? std::u32string::npos : count));
}

std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t character : DecodeUtf8(text)) characters.push_back(EncodeUtf8({&character, 1}));
  return characters;
}

bool IsWhiteSpace(char32_t character) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(character) != kSpaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

std::string Trim(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  // The view points into `characters`, so trimming moves two ends and copies nothing until the
  // encoding.
  std::u32string_view kept = characters;
  while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
  return EncodeUtf8(kept);
}

// Empty text counts as blank.
bool IsBlank(std::string_view text) { return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace); }

bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` leaves the text as it is, because Split then returns it whole. Inserted text
  // is not searched again, so replacing "a" by "aa" ends.
  return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 for ever, hence the check. "a,,b" gives "a", "" and
  // "b"; empty text gives one empty field.
  for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
    fields.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string SignedNumber(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  for (auto open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
    text += pattern.substr(0, open);
    pattern.remove_prefix(open + 1);
    std::size_t index = 0;
    // The index is unsigned, so "{-1}" does not parse and stays. On a mismatch only the brace is
    // copied and the search goes on right behind it: "{{0}" with the value "7" gives "{7".
    // Inserted values are not searched for placeholders.
    const auto parsed = std::from_chars(pattern.data(), pattern.data() + pattern.size(), index);
    const std::string_view rest = pattern.substr(parsed.ptr - pattern.data());
    if (parsed.ec == std::errc() && rest.starts_with('}') && index < values.size()) {
      text += values[index];
      pattern = rest.substr(1);
    } else {
      text += '{';
    }
  }
  return text += pattern;
}

}  // namespace qelmara
