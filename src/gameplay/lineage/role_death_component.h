#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Death and all that follows from it.
class RoleDeathComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
  void SettlePoisonDeaths(const RoleList& aliveRoles);
};

}  // namespace qelmara
