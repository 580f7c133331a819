#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Delivers the children of pregnant women.
class RoleBirthComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);

 private:
  // Ends the pregnancy, without a child when it has no father or the table no category.
  static void GiveBirth(RoleBasic& mother);
};

}  // namespace qelmara
