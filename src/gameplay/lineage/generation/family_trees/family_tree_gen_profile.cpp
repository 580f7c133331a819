/*
 * Sets how many children a clan's couples may have by its tier, and how old those children may be.
 */
#include "gameplay/lineage/generation/family_trees/family_tree_gen_profile.h"

#include <algorithm>

#include "base/ranges.h"

namespace qelmara {
namespace {

struct ChildCounts {
  int headMin;
  int headMax;
  int min;
  int max;
};

// From tier 1 up.
constexpr ChildCounts kByTier[] = {{1, 2, 0, 2}, {1, 2, 0, 2}, {1, 3, 0, 3}, {1, 4, 0, 3},
                                   {2, 4, 0, 4}, {2, 5, 0, 4}, {3, 5, 1, 5}};

}  // namespace

FamilyTreeGenProfile FamilyTreeGenProfile::ForInfluenceTier(int tier) {
  // Tiers outside the table use its nearest end: 0 reads the row of tier 1, and 9 that of tier 7.
  const ChildCounts& counts = kByTier[std::clamp(tier, 1, CountOf(kByTier)) - 1];
  return {
      .HeadChildMin = counts.headMin, .HeadChildMax = counts.headMax, .ChildMin = counts.min, .ChildMax = counts.max};
}

std::optional<YearAgeRange> FamilyTreeGenProfile::TryGetChildAgeRange(int youngerParentAge) const {
  // With the default gaps a parent of 40 gives 5 to 22, one of 20 gives 0 to 2, and one of 17
  // gives a maximum of -1, hence nothing.
  const YearAgeRange range{std::max(0, youngerParentAge - MaxParentChildAgeGap),
                           youngerParentAge - MinParentChildAgeGap};
  return range.max >= range.min ? std::optional(range) : std::nullopt;
}

}  // namespace qelmara
