#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// How age bears on the marriages that happen without the player.
class MarriageAge {
 public:
  // Free to marry, promised to nobody, and not too old.
  static bool IsAvailable(const RoleBasic& role);
  // The yearly chance, in percent.
  static int ChanceOf(const RoleBasic& role);
  // Among equals, the smaller id.
  static void SortEldestFirst(RoleList& roles);
};

}  // namespace qelmara
