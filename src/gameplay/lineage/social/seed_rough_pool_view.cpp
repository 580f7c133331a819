/*
 * Chains pools into one run of positions: each segment takes up where the last ended, and a lookup
 * finds its segment by halves.
 */
#include "gameplay/lineage/social/seed_rough_pool_view.h"

#include <algorithm>

namespace qelmara {

void SeedRoughPoolView::Add(const SeedFamilyPool& pool, int excluded) {
  const int leftOut = pool.OrdinalOf(excluded);
  const int members = pool.Count() - (leftOut >= 0 ? 1 : 0);
  if (members > 0) segments_.push_back({pool, Count(), Count() + members, leftOut >= 0 ? leftOut : pool.Count()});
}

int SeedRoughPoolView::operator[](int position) const {
  const Segment& segment = *std::ranges::upper_bound(segments_, position, {}, &Segment::End);
  const int index = position - segment.Start;
  // With ordinal 2 left out, index 1 reads ordinal 1 and index 2 reads 3.
  return segment.Pool.PlaceAt(index < segment.Excluded ? index : index + 1);
}

}  // namespace qelmara
