#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Now and then someone poisons an enemy.
class EnemyPoisonAnnualPass {
 public:
  static void Run(const RoleList& aliveRoles);
};

}  // namespace qelmara
