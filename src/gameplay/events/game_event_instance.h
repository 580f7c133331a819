#pragma once

#include "base/ids.h"

namespace qelmara {

// One running narrative event.
class GameEventInstance {
 public:
  int GraphId() const;
  RoleId RoleId1() const;
  RoleId RoleId2() const;
};

}  // namespace qelmara
