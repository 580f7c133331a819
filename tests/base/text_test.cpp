/*
 * Pins the edge cases of the text, color and rounding helpers with literal inputs and results. The
 * cases share no state.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/color.h"
#include "base/rounding.h"

namespace qelmara {
namespace {

TEST(Text, CountsAndCutsByCharacters) {
  // The last character takes four bytes in UTF-8 and two units in UTF-16, yet counts as one.
  EXPECT_EQ(Utf8Length("欧阳a𠮷"), 4);
  EXPECT_EQ(Utf8Substr("欧阳修", 1, 5), "阳修");
  EXPECT_EQ(Utf8Substr("欧阳修", 7), "");
  EXPECT_EQ(Trim("\u3000 李 白\n"), "李 白");
  // The input ends in two bytes of a three-byte character, and what Trim returns must still be
  // valid UTF-8.
  EXPECT_TRUE(IsValidUtf8(Trim("李\xE7\x99")));
}

TEST(Text, FillsOnlyThePlaceholdersThatItHasValuesFor) {
  // The inserted "{1}" is not filled in again, and {2} stays because only two values are given.
  EXPECT_EQ(FormatText("{1}与{0}{2}{名}{", "{1}", 7), "7与{1}{2}{名}{");
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // The last entry is one more than the largest int.
  for (const char* bad : {"", "1x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(Text, SignsOnlyGains) {
  EXPECT_EQ(SignedNumber(5), "+5");
  EXPECT_EQ(SignedNumber(0), "0");
  EXPECT_EQ(SignedNumber(-3), "-3");
}

TEST(Color, ParsesOnlyCompleteCodes) {
  EXPECT_EQ(Color::Parse("#32845b"), (Color{0x32 / 255.f, 0x84 / 255.f, 0x5B / 255.f, 1}));
  for (const char* bad : {"32845B", "#32845", "#3284XB"}) EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
}

TEST(Rounding, HalvesGoToEvenAndExtremesSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(-3.5f), -4);
  EXPECT_EQ(RoundToInt(1e20), 2147483647);
  // The sum lies below the smallest int, so it stops there.
  EXPECT_EQ(SaturatingAdd(-2147483647, -5), -2147483647 - 1);
}

}  // namespace
}  // namespace qelmara
