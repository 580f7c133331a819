#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Delivers the children of pregnant women.
class RoleBirthComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
