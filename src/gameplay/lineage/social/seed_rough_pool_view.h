#pragma once

#include <vector>

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Several pools read as one list, without copying their members.
class SeedRoughPoolView {
 public:
  // The pool must outlive the view. `excluded` may be null, or no member.
  void Add(const RoleList& pool, const RoleBasic* excluded);

  int Count() const { return segments_.empty() ? 0 : segments_.back().End; }
  RoleBasic* operator[](int position) const;

 private:
  struct Segment {
    const RoleList* Pool;
    int Start;
    int End;
    int Excluded;  // The pool's size when nobody is left out.
  };

  std::vector<Segment> segments_;
};

}  // namespace qelmara
