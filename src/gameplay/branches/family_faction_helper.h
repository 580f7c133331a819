#pragma once

namespace qelmara {

class RoleBasic;

// Who belongs to which branch of the player's family.
class FamilyFactionHelper {
 public:
  static bool IsServantHouseMember(const RoleBasic* role);
  static void MigrateOrEnsurePlayerFactions();
  static void CleanupEmptyExternalFactions();
  static void OnPlayerLeaderChanged(const RoleBasic* newLeader);
};

}  // namespace qelmara
