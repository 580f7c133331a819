/*
 * Keeps one table of six age bands and answers from it whether an age fits, which age to draw, and
 * which bands form a set. BandOf turns a type into a table index, and a type without a band passes
 * on as an empty optional that each caller reads as no limit. BitOf turns the same index into a
 * set bit, so the table, the types and the bits must stay in the same order.
 */
#include "gameplay/roles/life_stage/age_utils.h"

#include <algorithm>
#include <array>

#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// By AgeType, from 1. These limits are the bands' own, and differ from the MAX_*_AGE constants on purpose.
constexpr std::array<YearAgeRange, 6> kBands = {{{0, 3}, {4, 15}, {16, 29}, {30, 44}, {45, 60}, {61, 90}}};

std::optional<std::size_t> BandOf(cfg::AgeType type) {
  // The subtraction is unsigned: a type of 0 wraps to the largest size_t and fails the bound test
  // just as 7 does, while 1 to 6 become indexes 0 to 5.
  const auto band = static_cast<std::size_t>(type) - 1;
  return band < kBands.size() ? std::optional(band) : std::nullopt;
}

// Band 0 gives 1 (Baby) and band 5 gives 32 (Elder). The index must come from BandOf or from a
// loop over kBands.
RoleAgeGroups BitOf(std::size_t band) { return static_cast<RoleAgeGroups>(1 << band); }

std::optional<int> AgeOf(const msg::RoleInfo* info) {
  return info != nullptr ? std::optional(info->vitals().year_age()) : std::nullopt;
}

std::optional<int> AgeOf(const RoleBasic* role) {
  return role != nullptr ? std::optional(role->yearAge()) : std::nullopt;
}

}  // namespace

std::optional<YearAgeRange> AgeTypeUtils::TryGetYearAgeRange(cfg::AgeType type) {
  const auto band = BandOf(type);
  return band ? std::optional(kBands[*band]) : std::nullopt;
}

bool AgeTypeUtils::Matches(cfg::AgeType type, int age) {
  const auto range = TryGetYearAgeRange(type);
  return !range || range->Contains(age);
}

bool AgeTypeUtils::MatchesEveryAge(cfg::AgeType type) { return !BandOf(type); }

int AgeTypeUtils::ResolveRandomYearAge(cfg::AgeType type, RngScope* rng) {
  const auto range = TryGetYearAgeRange(type);
  // Without a band there is no draw, so the random stream does not move on.
  if (!range) return GlobalDefines::ADULT_AGE_YEAR;
  return GameRng::OrWorld(rng).Range(range->min, range->max);
}

int AgeTypeUtils::ClampYoungerThanParents(int age, std::optional<int> fatherAge, std::optional<int> motherAge) {
  for (const std::optional<int>& parentAge : {fatherAge, motherAge}) {
    // Each parent tightens the result of the one before: age 20 with parents of 18 and 16 becomes
    // 17 and then 15. A parent aged 0 would give -1, which the floor turns into 0.
    if (parentAge) age = std::max(0, std::min(age, *parentAge - 1));
  }
  return age;
}

int AgeTypeUtils::ClampYoungerThanParents(int age, const RoleBasic* father, const RoleBasic* mother) {
  return ClampYoungerThanParents(age, AgeOf(father), AgeOf(mother));
}

int AgeTypeUtils::ClampYoungerThanParents(int age, const msg::RoleInfo* father, const msg::RoleInfo* mother) {
  return ClampYoungerThanParents(age, AgeOf(father), AgeOf(mother));
}

// Both filters must hold, so they are intersected. A true switch with type 3 gives Youth, with
// type 2 it gives None, which matches nobody, and without a band it gives exactly Adult.
RoleAgeGroups RoleAgeGroupsUtils::FromLegacy(std::optional<bool> adult, cfg::AgeType type) {
  const auto band = BandOf(type);
  const RoleAgeGroups groups = band ? BitOf(*band) : RoleAgeGroups::All;
  if (!adult) return groups;
  return groups & (*adult ? RoleAgeGroups::Adult : RoleAgeGroups::Minor);
}

bool RoleAgeGroupsUtils::Matches(RoleAgeGroups groups, int age) {
  // The named sets go by the age of majority, so they also cover those who outlive the last band.
  if (groups == RoleAgeGroups::All) return true;
  if (groups == RoleAgeGroups::Minor) return age < GlobalDefines::ADULT_AGE_YEAR;
  if (groups == RoleAgeGroups::Adult) return age >= GlobalDefines::ADULT_AGE_YEAR;

  // Other sets go strictly by the bands: Elder alone takes 70 but not 95, and an empty set takes
  // nobody.
  for (std::size_t band = 0; band < kBands.size(); ++band) {
    if ((groups & BitOf(band)) != RoleAgeGroups::None && kBands[band].Contains(age)) return true;
  }
  return false;
}

}  // namespace qelmara
