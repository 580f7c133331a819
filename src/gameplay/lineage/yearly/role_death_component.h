#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// Death and all that follows from it.
class RoleDeathComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
  void SettlePoisonDeaths(const RoleList& aliveRoles);
  // `deathVariant` is one of GlobalDefines::角色编年史_离世_*. A leader's death runs succession at once.
  void KillRole(RoleBasic* role, int deathVariant, bool writeChronicle, bool notifyDeathRedDot);
};

}  // namespace qelmara
