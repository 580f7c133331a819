/*
 * Collects small helpers: running ids, cosmetic random numbers, Base64 in both directions and
 * number formatting. The random calls share one stream, kept apart in CosmeticStream, which
 * SeedRandom restarts and PinnedDraws borrows for its lifetime. The text helpers keep no state.
 */
#include "core/misc_utils.h"

#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <random>

#include "base/diagnostics/errors.h"
#include "base/game_reset.h"
#include "base/text.h"
#include "core/random/game_rng.h"

namespace qelmara {
namespace {

RngScope& CosmeticStream() {
  // Seeded from the system on first use, so draws differ from run to run unless SeedRandom is
  // called.
  static RngScope stream(GameRng::SplitMix64(std::random_device()()));
  return stream;
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

int MiscUtils::NextID() {
  static int id = 0;
  // Registered once, on the first call; a game reset sets the counter back, and the next id is 1
  // again.
  static const ForgetWithGame forget([] { id = 0; });
  return ++id;
}

int MiscUtils::RandomNumber(int min, int max) { return CosmeticStream().Range(min, max); }

float MiscUtils::RandomNumber(float min, float max) { return min + (max - min) * CosmeticStream().NextFloat01(); }

void MiscUtils::SeedRandom(std::uint64_t seed) { CosmeticStream() = RngScope(GameRng::SplitMix64(seed)); }

MiscUtils::PinnedDraws::PinnedDraws(std::uint64_t seed) : previousState_(CosmeticStream().State()) { SeedRandom(seed); }

// The saved state goes back as it was. Mixing it through SplitMix64, as a seed is, would start a
// different sequence.
MiscUtils::PinnedDraws::~PinnedDraws() { CosmeticStream() = RngScope(previousState_); }

std::string MiscUtils::ConvertBytes2String(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the terminator that
  // OpenSSL writes: 5 bytes need 9, and resize then cuts the text to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string MiscUtils::ConvertByString2Bytes(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL reads padding as zeros, wherever it stands, and lets some other characters through.
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // The tail from the first character outside the alphabet, empty if there is none. Only "=" or
  // "==" passes, so a stray character anywhere is refused.
  const std::string padding = digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
  if (digits.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) {
    throw InvalidDataError("The text is not Base64");
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // Each "=" stands for one byte too many: "QQ==" decodes to 3 bytes and keeps 1.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string MiscUtils::NumberToChinese(int number) {
  constexpr std::array ChineseNumbers{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  constexpr std::array ChineseUnits{"", "十", "百", "千", "万", "十", "百", "千", "亿", "十", "百", "千"};
  if (number == 0) return ChineseNumbers[0];

  // Widened first, because the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(std::abs(std::int64_t{number}));
  std::string text;
  bool zeroPending = false;
  bool groupHasDigit = false;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int digit = digits[i] - '0';
    const std::size_t place = digits.size() - 1 - i;
    if (digit != 0) {
      // A run of zeros is written once, and only when a digit follows: 1005 is 一千零五.
      if (zeroPending) text += ChineseNumbers[0];
      text.append(ChineseNumbers[digit]).append(ChineseUnits[place]);
      groupHasDigit = true;
    } else if (place % 4 == 0 && groupHasDigit) {
      // A group ending in zero still needs its 万 or 亿, as in 二十万. An empty group gets none, so
      // 100000000 is 一亿.
      text += ChineseUnits[place];
    }
    zeroPending = digit == 0;
    if (place % 4 == 0) groupHasDigit = false;
  }
  // From 10 to 19 the leading 一 is dropped: 12 is 十二.
  if (digits.size() == 2 && digits[0] == '1') text = Utf8Substr(text, 1);
  return number < 0 ? "负" + text : text;
}

std::string MiscUtils::FormatThousands(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so earlier inserts do not shift later positions. Stopping at the first
  // digit keeps -123 from becoming -,123.
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace qelmara
