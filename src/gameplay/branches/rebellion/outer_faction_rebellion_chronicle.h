#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

class Family;

// The life-chronicle entries of a rebellion: its rising, and how its war ended.
class OuterFactionRebellionChronicle {
 public:
  static void PushToAliveMembers(const Family& family, int entryId);
};

}  // namespace qelmara
