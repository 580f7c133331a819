#pragma once

#include "base/ids.h"

namespace qelmara {

class RoleBasic;

// Who belongs to which branch of the player's family.
class FamilyFactionHelper {
 public:
  static bool IsServantHouseMember(const RoleBasic* role);
  static void MigrateOrEnsurePlayerFactions();
  static void CleanupEmptyExternalFactions();
  static void OnPlayerLeaderChanged(const RoleBasic* newLeader);
  static void OnFamilyChanged(RoleBasic* role, FamilyId oldFamilyId, FamilyId newFamilyId);
  static void OnGenealogyChanged(RoleBasic* role);
  static void OnRoleDied(RoleBasic* role);
  static bool IsMainHouseMember(const RoleBasic* role);
};

}  // namespace qelmara
