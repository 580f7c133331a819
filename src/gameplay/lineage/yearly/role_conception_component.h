#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Starts the pregnancies of the year.
class RoleConceptionComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
};

}  // namespace qelmara
