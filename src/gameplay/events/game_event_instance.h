#pragma once

#include <cstdint>

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

// One running narrative event.
class GameEventInstance {
 public:
  int GraphId() const;
  RoleId RoleId1() const;
  RoleId RoleId2() const;
  std::int32_t InstanceId() const;
  bool IsActive() const;
  FamilyId FamilyId1() const;
  Cell Location1() const;
  // Turns left; negative when the event has no countdown.
  int CountdownRemaining() const;
};

}  // namespace qelmara
