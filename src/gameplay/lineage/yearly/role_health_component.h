#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// The yearly recoveries, and the deaths of the injured and the ill.
class RoleHealthComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
