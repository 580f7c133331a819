#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/records/float_range.h"
#include "config/records/num_range.h"

namespace qelmara {

class MiscUtils {
 public:
  // 1, 2, 3, ... for as long as the process runs.
  static int NextID();

  // Cosmetic draws, apart from the world's stream: they decide no rule. Both bounds are included.
  static int RandomNumber(int min, int max);
  static float RandomNumber(float min, float max);
  static int RandomNumber(cfg::NumRange range) { return RandomNumber(range.Min, range.Max); }
  static float RandomNumber(cfg::FloatRange range) { return RandomNumber(range.Min, range.Max); }
  // Makes the cosmetic draws repeatable.
  static void SeedRandom(std::uint64_t seed);

  // While one lives, the cosmetic draws come from a stream of its own seed, and afterwards go on as before. For looks
  // that are saved, so that what is saved is made again alike.
  class PinnedDraws {
   public:
    explicit PinnedDraws(std::uint64_t seed);
    ~PinnedDraws();
    PinnedDraws(const PinnedDraws&) = delete;
    PinnedDraws& operator=(const PinnedDraws&) = delete;

   private:
    std::uint64_t previousState_;
  };

  // Standard Base64. Decoding throws InvalidDataError for anything else.
  static std::string ConvertByString2Bytes(std::string_view text);
  template <typename Message>
  static std::string ConvertBytes2Message(const Message& message) {
    return ConvertBytes2String(message.SerializeAsString());
  }

  static std::string NumberToChinese(int number);
  static std::string FormatThousands(std::int64_t value);

 private:
  static std::string ConvertBytes2String(std::string_view bytes);
};

}  // namespace qelmara
