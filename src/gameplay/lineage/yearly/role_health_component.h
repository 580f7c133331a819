#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

// The yearly recoveries, and the deaths of the injured and the ill.
class RoleHealthComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);
  // The first serious injury leaves a scar.
  static void CureSeriousInjury(const RoleBasic* role);

 private:
  static void TryRecoverFromSeriousInjury(const RoleBasic& role);
  static void TryRecoverFromColdChill(const RoleBasic& role);
  static void TryInjuryDeath(RoleBasic& role);
};

}  // namespace qelmara
