#pragma once

#include <vector>

#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

namespace qelmara {

// Several pools of candidates' places read as one list, without copying them.
class SeedRoughPoolView {
 public:
  // The members that the pool reads must outlive the view. `excluded` is a place, left out when it is in the pool.
  void Add(const SeedFamilyPool& pool, int excluded);
  // Empty again, keeping its room, so that one view serves many searches.
  void Clear() { segments_.clear(); }

  int Count() const { return segments_.empty() ? 0 : segments_.back().End; }
  // A place.
  int operator[](int position) const;
  // Every place in the order of the positions.
  template <typename Visit>
  void ForEach(const Visit& visit) const {
    for (const Segment& segment : segments_) segment.Pool.ForEach(segment.Excluded, visit);
  }

 private:
  struct Segment {
    SeedFamilyPool Pool;
    int Start;
    int End;
    int Excluded;  // An ordinal, or the pool's count when nobody is left out.
  };

  std::vector<Segment> segments_;
};

}  // namespace qelmara
