#pragma once

#include "base/ids.h"

namespace qelmara {

class Family;

// The members and key roles of a branch.
class FamilyFactionMemberHelper {
 public:
  static void RefreshAllKeyRoleIds(Family* family);
};

}  // namespace qelmara
