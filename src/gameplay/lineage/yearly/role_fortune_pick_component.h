#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Finds the infants whose fortune pick is due.
class RoleFortunePickComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
