/*
 * Feeds ConfigReader hand-made bytes, then reads every real table file whole, cut short, altered
 * and replaced by noise. Bad data may end in InvalidDataError and in nothing else: IsReadable
 * turns that error into false and lets any other exception through to fail the test. The byte
 * strings are string views with a known length, so the zeros inside them count.
 */
#include "config/config_reader.h"

#include <gmock/gmock.h>

#include <random>

#include "base/diagnostics/errors.h"
#include "base/paths.h"
#include "config/records/condition_param.h"
#include "config/table_file.h"

namespace qelmara {
namespace {

using namespace std::string_view_literals;

TEST(ConfigReaderTest, ReadsEveryFormOfACompactInteger) {
  // The high bits of the first byte give the length and its low bits begin the value, high byte
  // first: 0x81 0x2C is 0x012C, or 300. In the five-byte form the low bits are ignored, so both
  // 0xF0 and 0xFF may lead it.
  ConfigReader ints("\x05\x81\x2C\xC1\x02\x03\xE1\x02\x03\x04\xF0\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x07"sv);
  for (const int expected : {5, 300, 0x010203, 0x01020304, -1, 7}) EXPECT_EQ(ints.ReadInt(), expected);

  // Here the low bits after 0xF do count: 0xF7 puts a 7 above the four bytes that follow. Only
  // after 0xFF do eight full bytes come.
  const std::pair<std::string_view, std::int64_t> longs[] = {{"\x81\x2C"sv, 300},
                                                             {"\xF7\x00\x00\x00\x01"sv, 0x700000001},
                                                             {"\xFB\x00\x00\x00\x00\x01"sv, 0x30000000001},
                                                             {"\xFD\x00\x00\x00\x00\x00\x01"sv, 0x1000000000001},
                                                             {"\xFE\xFF\x00\x00\x00\x00\x00\x01"sv, 0xFF000000000001},
                                                             {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE"sv, -2}};
  for (const auto& [bytes, expected] : longs) EXPECT_EQ(ConfigReader(bytes).ReadLong(), expected);
}

TEST(ConfigReaderTest, ReadsFloatsBooleansAndStrings) {
  // Floats are stored low byte first, so the first four bytes are 0x3FC00000, or 1.5. A bool of 2
  // is true, and a string length of -1 reads as an empty string, like 0.
  ConfigReader reader("\x00\x00\xC0\x3F\x02\x00\xF0\xFF\xFF\xFF\xFF\x03礼"sv);
  EXPECT_EQ(reader.ReadFloat(), 1.5f);
  EXPECT_TRUE(reader.ReadBool());
  for (const char* expected : {"", "", "礼"}) EXPECT_EQ(reader.ReadString(), expected);
  // The reader is at its end here, so one more read must throw.
  EXPECT_THROW(reader.ReadBool(), InvalidDataError);
}

TEST(ConfigReaderTest, RefusesImpossibleCountsAndRepeatedMapKeys) {
  EXPECT_THROW(ConfigReader("\xF0\xFF\xFF\xFF\xFF\x00"sv).ReadSize(), InvalidDataError);
  // A count of two is refused when only one byte is left, before anything is allocated or read for
  // it.
  EXPECT_THROW(ConfigReader("\x02\x00"sv).ReadSize(), InvalidDataError);

  ConfigReader repeated("\x02\x01k\x00\x01k\x00"sv);
  cfg::ConditionParam record;
  EXPECT_THROW(Deserialize(repeated, record), InvalidDataError);
}

// Reads from a buffer of the exact size, so that the sanitizers see any overrun.
bool IsReadable(const cfg::TableFile& file, std::string_view bytes) {
  const std::vector<char> buffer(bytes.begin(), bytes.end());
  ConfigReader reader({buffer.data(), buffer.size()});
  try {
    return file.read(reader) != nullptr;
  } catch (const InvalidDataError&) {
    return false;
  }
}

TEST(ConfigReaderTest, SurvivesTruncatedMutatedAndRandomFiles) {
  // The fixed seed gives the same cases on every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const cfg::TableFile& file : cfg::TableFiles()) {
    SCOPED_TRACE(file.name);
    const std::string bytes = ReadFile(AssetPath(fmt::format("Assets/ABs/Config/{}.bytes", file.name))).value();
    ASSERT_TRUE(IsReadable(file, bytes));
    for (int round = 0; round < 40; ++round) {
      // The position is below the file's size, so the cut always drops at least one byte and the
      // file must be refused.
      const std::size_t position = random() % bytes.size();
      EXPECT_FALSE(IsReadable(file, bytes.substr(0, position)));

      std::string mutated = bytes;
      mutated[position] = static_cast<char>(random());
      // A changed byte may still give a readable file, so the result is not checked; the read only
      // has to end in an orderly way.
      IsReadable(file, mutated);

      // Mostly small values, which get past the first counts.
      std::string noise(200, '\0');
      for (char& byte : noise) byte = static_cast<char>(random() % 16 == 0 ? random() : random() % 4);
      IsReadable(file, noise);
    }
  }
}

}  // namespace
}  // namespace qelmara
