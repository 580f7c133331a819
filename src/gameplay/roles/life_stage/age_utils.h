#pragma once

#include <optional>

#include "config/enums/age_type.h"
#include "messages/fwd.h"

namespace qelmara {

class RngScope;
class RoleBasic;

// Ages in years, both ends included.
struct YearAgeRange {
  int min = 0;
  int max = 0;

  bool Contains(int age) const { return age >= min && age <= max; }
};

// The six age bands by which people are generated and filtered.
class AgeTypeUtils {
 public:
  // A type that names no band matches every age.
  static bool Matches(cfg::AgeType type, int age);
  // Whether the type names no band, so that no age need be looked up.
  static bool MatchesEveryAge(cfg::AgeType type);
  // Draws from the global stream unless one is given.
  static int ResolveRandomYearAge(cfg::AgeType type, RngScope* rng = nullptr);

  // At least a year younger than each parent who is given, and never negative.
  static int ClampYoungerThanParents(int age, std::optional<int> fatherAge, std::optional<int> motherAge);
  static int ClampYoungerThanParents(int age, const RoleBasic* father, const RoleBasic* mother);
  static int ClampYoungerThanParents(int age, const msg::RoleInfo* father, const msg::RoleInfo* mother);

 private:
  static std::optional<YearAgeRange> TryGetYearAgeRange(cfg::AgeType type);
};

// A set of age bands: bit N stands for AgeType N + 1.
enum class RoleAgeGroups : int {
  None = 0,
  Baby = 1,
  Child = 2,
  Youth = 4,
  Middle = 8,
  Prime = 16,
  Elder = 32,
  Minor = Baby | Child,
  Adult = Youth | Middle | Prime | Elder,
  All = Minor | Adult,
};

constexpr RoleAgeGroups operator|(RoleAgeGroups a, RoleAgeGroups b) {
  return static_cast<RoleAgeGroups>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr RoleAgeGroups operator&(RoleAgeGroups a, RoleAgeGroups b) {
  return static_cast<RoleAgeGroups>(static_cast<int>(a) & static_cast<int>(b));
}

// Tests ages against sets of bands.
class RoleAgeGroupsUtils {
 public:
  // Marks a role query that gives an adult switch and one band in place of a set.
  static constexpr RoleAgeGroups Legacy = static_cast<RoleAgeGroups>(-1);

  static RoleAgeGroups FromLegacy(std::optional<bool> adult, cfg::AgeType type);
  static bool Matches(RoleAgeGroups groups, int age);
};

}  // namespace qelmara
