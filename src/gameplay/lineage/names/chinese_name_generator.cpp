/*
 * Draws Chinese surnames and given names from character pools, steering away from reserved names
 * and from given names that sound like the surname. The public functions come in pairs that share
 * a body and differ only in the Draw they pass: GameRng for the world, MiscUtils for the
 * interface. Avoidance is a preference, not a promise, because tries are limited and a name is
 * returned in the end whatever happens. A caller that needs a unique name must check the result.
 */
#include "gameplay/lineage/names/chinese_name_generator.h"

#include <algorithm>
#include <vector>

#include "base/ranges.h"
#include "base/text.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/names/chinese_name_tables.h"

namespace qelmara {
namespace {

using namespace name_tables;

constexpr int kCompoundSurnamePercent = 7;
constexpr int kSingleCharacterPercent = 30;

// Draws one of 0 to count - 1.
using Draw = int (*)(int count);

int DrawFromWorld(int count) { return GameRng::RangeExclusive(0, count); }

// RandomNumber counts its upper end, hence count - 1. Both draws need a count of at least 1.
int DrawForUi(int count) { return MiscUtils::RandomNumber(0, count - 1); }

// Any gender but Male, None included, uses the female pool.
std::u32string_view PoolOf(cfg::GenderType gender) { return gender == cfg::GenderType::Male ? kMalePool : kFemalePool; }

std::string PickCharacter(std::u32string_view pool, Draw draw) {
  // The pool is UTF-32, so one element is one whole character and an index cannot split it.
  return EncodeUtf8(pool.substr(draw(CountOf(pool)), 1));
}

std::string Surname(Draw draw) {
  // Draws 0 to 6 give a compound surname, 7 in 100.
  if (draw(100) >= kCompoundSurnamePercent) return PickCharacter(kSingleSurnames, draw);
  return std::string(kCompoundSurnames[draw(CountOf(kCompoundSurnames))]);
}

std::string Compose(std::u32string_view pool, Draw draw) {
  // The length is drawn before the characters. The two picks are independent, so a character may
  // come twice.
  const bool isSingle = draw(100) < kSingleCharacterPercent;
  std::string name = PickCharacter(pool, draw);
  if (!isSingle) name += PickCharacter(pool, draw);
  return name;
}

std::string FreeName(std::u32string_view pool, const ReservedNames& reserved, Draw draw) {
  std::string name = Compose(pool, draw);
  // The first name does not count as a retry. Once the retries run out, the last one drawn stands
  // even if reserved. Homophones are not tested, as there is no surname to compare with.
  for (int retry = 0; retry < ChineseNameGenerator::MaxRetryCountAvoidingReserved && reserved.contains(name); ++retry) {
    name = Compose(pool, draw);
  }
  return name;
}

std::string GivenName(std::string_view surname, std::u32string_view pool, const ReservedNames& reserved, Draw draw) {
  if (surname.empty()) return FreeName(pool, reserved, draw);

  const int attempts =
      reserved.empty() ? ChineseNameGenerator::MaxRetryCount : ChineseNameGenerator::MaxRetryCountAvoidingReserved;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    std::string name = Compose(pool, draw);
    if (!reserved.contains(name) && ChineseNameGenerator::IsNameValid(surname, name)) return name;
  }
  // The last resort is a single character, tested neither against the reserved names nor against
  // the surname.
  return PickCharacter(pool, draw);
}

// Goes through the whole pool instead of guessing, so a name that is not reserved is found
// whenever the pool offers one. An empty generation character falls back to the ordinary given
// name.
std::string GenerationName(std::string_view surname, std::u32string_view pool, std::string_view generationChar,
                           const ReservedNames& reserved, Draw draw) {
  if (generationChar.empty()) return GivenName(surname, pool, reserved, draw);

  const std::string lead(generationChar);
  std::vector<std::string> preferred;
  std::vector<std::string> fallback;
  for (const char32_t character : pool) {
    std::string name = lead + EncodeUtf8({&character, 1});
    if (reserved.contains(name)) continue;
    // The test covers the whole name, so if the generation character itself sounds like the
    // surname, every name lands in the fallback list.
    auto& list = ChineseNameGenerator::IsNameValid(surname, name) ? preferred : fallback;
    list.push_back(std::move(name));
  }
  // A homophone is accepted before a reserved name. Only when both lists are empty is a reserved
  // name given out again.
  const auto& candidates = preferred.empty() ? fallback : preferred;
  return candidates.empty() ? lead + PickCharacter(pool, draw) : candidates[draw(CountOf(candidates))];
}

}  // namespace

std::string ChineseNameGenerator::GenerateSurname() { return Surname(DrawFromWorld); }

std::string ChineseNameGenerator::GenerateSurnameForUi() { return Surname(DrawForUi); }

std::string ChineseNameGenerator::GenerateGivenName(cfg::GenderType gender, const ReservedNames& reserved) {
  return FreeName(PoolOf(gender), reserved, DrawFromWorld);
}

std::string ChineseNameGenerator::GenerateGivenNameForUi(cfg::GenderType gender, const ReservedNames& reserved) {
  return FreeName(PoolOf(gender), reserved, DrawForUi);
}

std::string ChineseNameGenerator::GenerateGivenName(std::string_view surname, cfg::GenderType gender,
                                                    const ReservedNames& reserved) {
  return GivenName(surname, PoolOf(gender), reserved, DrawFromWorld);
}

std::string ChineseNameGenerator::GenerateGivenNameForUi(std::string_view surname, cfg::GenderType gender,
                                                         const ReservedNames& reserved) {
  return GivenName(surname, PoolOf(gender), reserved, DrawForUi);
}

std::string ChineseNameGenerator::GenerateGivenNameWithGenerationChar(std::string_view surname, cfg::GenderType gender,
                                                                      std::string_view generationChar,
                                                                      const ReservedNames& reserved) {
  return GenerationName(surname, PoolOf(gender), generationChar, reserved, DrawFromWorld);
}

std::string ChineseNameGenerator::GenerateGivenNameWithGenerationCharForUi(std::string_view surname,
                                                                           cfg::GenderType gender,
                                                                           std::string_view generationChar,
                                                                           const ReservedNames& reserved) {
  return GenerationName(surname, PoolOf(gender), generationChar, reserved, DrawForUi);
}

// A pair fails when one homophone group holds a character of the surname and a character of the
// given name. If a group held 李 and 立, the surname 李 would refuse 立明. An empty given name fails,
// while an empty surname matches no group and lets any other name pass.
bool ChineseNameGenerator::IsNameValid(std::string_view surname, std::string_view givenName) {
  const std::u32string first = DecodeUtf8(surname);
  const std::u32string second = DecodeUtf8(givenName);
  return !second.empty() && std::ranges::none_of(kHomophoneGroups, [&](std::u32string_view group) {
    return group.find_first_of(first) != group.npos && group.find_first_of(second) != group.npos;
  });
}

}  // namespace qelmara
