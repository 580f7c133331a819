#include "gameplay/lineage/social/seed_rough_pool_view.h"

#include <algorithm>

#include "base/ranges.h"

namespace qelmara {

void SeedRoughPoolView::Add(const RoleList& pool, const RoleBasic* excluded) {
  const auto leftOut = excluded != nullptr ? std::ranges::find(pool, excluded) : pool.end();
  const int members = CountOf(pool) - (leftOut != pool.end() ? 1 : 0);
  if (members > 0) segments_.push_back({&pool, Count(), Count() + members, static_cast<int>(leftOut - pool.begin())});
}

RoleBasic* SeedRoughPoolView::operator[](int position) const {
  const Segment& segment = *std::ranges::upper_bound(segments_, position, {}, &Segment::End);
  const int index = position - segment.Start;
  return (*segment.Pool)[index < segment.Excluded ? index : index + 1];
}

}  // namespace qelmara
