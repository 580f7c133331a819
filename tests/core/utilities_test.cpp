/*
 * Checks small core helpers that don't depend on each other, mostly through lists of inputs with
 * their expected results. The log collector is shared by the whole program and is set up in its
 * test, while the object pools are local to theirs.
 */
#include <gmock/gmock.h>

#include "base/diagnostics/errors.h"
#include "core/bug_report_log_collector.h"
#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/object_pool.h"
#include "core/text/chinese_character_tool.h"

namespace qelmara {
namespace {

TEST(MiscUtils, Numerals) {
  // A run of empty places inside a number gives a single 零, as in 1005, and empty places at the
  // end give none, as in 110. Ten has no leading 一.
  const std::pair<int, const char*> cases[] = {{0, "零"},
                                               {10, "十"},
                                               {-15, "负十五"},
                                               {101, "一百零一"},
                                               {110, "一百一十"},
                                               {1005, "一千零五"},
                                               {12345, "一万二千三百四十五"},
                                               {200300, "二十万零三百"},
                                               {100000000, "一亿"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MiscUtils::NumberToChinese(number), text);
  EXPECT_EQ(MiscUtils::FormatThousands(-100000), "-100,000");
}

// Serialises to the bytes it holds, so that every padding can be tried.
struct RawMessage {
  std::string SerializeAsString() const { return bytes; }
  std::string bytes;
};

TEST(MiscUtils, Base64RoundTripsAndRefusesAnythingElse) {
  // Lengths of 0, 1, 2 and 6 bytes need no, two, one and no padding characters.
  for (const std::string bytes : {"", "a", "ab", "族谱"}) {
    EXPECT_EQ(MiscUtils::ConvertByString2Bytes(MiscUtils::ConvertBytes2Message(RawMessage{bytes})), bytes);
  }
  // These are missing padding, padding in the middle, nothing but padding, and the URL-safe
  // alphabet.
  for (const char* bad : {"YQ", "Y=Q=", "====", "YQ-_"})
    EXPECT_THROW(MiscUtils::ConvertByString2Bytes(bad), InvalidDataError);
}

TEST(Colours, HueWrapsAndEveryArtsColourParses) {
  // A hue of 540 degrees is 180 after one full turn, which is cyan. A lightness of 0 leaves the
  // pure color; it does not mean black.
  EXPECT_EQ(ColorUtility::PhotoshopColorize(HSL(540, 100, 0)), (Color{0, 1, 1, 1}));
  EXPECT_EQ(ColorUtility::PhotoshopColorize(HSL(0, 100, 0)), (Color{1, 0, 0, 1}));
  EXPECT_NE(ColorUtility::GetColorByHtml(GlobalDefines::数_COLOR), Color{});
}

TEST(ChineseCharacterTool, KeepsOnlyChinese) {
  EXPECT_EQ(ChineseCharacterTool::RemoveNotChineseCharacter("张 A三。"), "张三");
}

TEST(GlobalDefines, TheMarriageChanceRampsAndCaps) {
  // The chance grows by 8 a year from 25 at 23, so 31 gives 25 + 8 * 8 = 89. It is held at 95 up
  // to 60, and at 61 it is gone.
  const std::pair<int, int> cases[] = {{15, 0}, {23, 25}, {24, 33}, {31, 89}, {60, 95}, {61, 0}};
  for (const auto& [age, chance] : cases) EXPECT_EQ(GlobalDefines::CalcNpcMarryChance(age), chance);
}

TEST(BugReport, KeepsTheNewestLinesAndTheAdvertisingOnesApart) {
  BugReportLogCollector::Init();
  LogInfo("[TapADN] shown");
  // This writes 301 lines, one more than are kept, so <0> drops out and the report, newest first,
  // ends with <1>.
  for (int i = 0; i <= 300; ++i) LogInfo("<{}>", i);
  const std::string report = BugReportLogCollector::GetRecentLogsReversed();
  // The advertising line is the oldest, yet it survives the 301 others and stands before them.
  EXPECT_LT(report.find("shown"), report.find("<300>"));
  EXPECT_THAT(report, testing::EndsWith("<1>\n"));
}

TEST(ObjectPool, HandsOutTheOldestAndDropsWhatDoesNotFit) {
  // The limit is 2, so the third item released is dropped.
  ObjectPool<std::unique_ptr<int>> pool([] { return std::make_unique<int>(0); }, {}, 2);
  pool.SetInitAction([](auto& item) { *item += 10; });
  for (const int value : {1, 2, 3}) pool.Release(std::make_unique<int>(value));
  // The stored 1 and 2 come back raised by 10, oldest first. The third is newly made and skips the
  // init action, so it stays 0.
  for (const int value : {11, 12, 0}) EXPECT_EQ(*pool.Get(), value);
}

TEST(ObjectPool, ABarePoolMakesItsOwnAndKeepsAHundredAndTwentyEight) {
  ObjectPool<std::shared_ptr<int>> pool;
  std::vector<std::shared_ptr<int>> made(129);
  for (auto& item : made) item = pool.Get();
  EXPECT_EQ(*made[0], 0);
  for (auto& item : made) pool.Release(item);
  // The 128th item is held by the list and the pool; the 129th did not fit and has only the list.
  EXPECT_EQ(made[127].use_count(), 2);
  EXPECT_EQ(made[128].use_count(), 1);
}

}  // namespace
}  // namespace qelmara
