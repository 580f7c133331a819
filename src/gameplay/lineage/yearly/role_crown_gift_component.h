#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Finds the youths whose crowning is due.
class RoleCrownGiftComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
