#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Gives the living their yearly chance of a temperament.
class RoleTemperamentComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
