#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

class Family;

// The members and key roles of a branch. No family means the player's.
class FamilyFactionMemberHelper {
 public:
  struct AuthorityCandidate {
    RoleBasic* Role = nullptr;
    int Weight = 0;
  };

  // In the order of the family's member list.
  static RoleList GetAliveMembers(int factionId, const Family* family = nullptr);
  static int GetAliveCount(int factionId, const Family* family = nullptr);
  // The living master whose concubine this person is, or null.
  static RoleBasic* TryGetActiveSideMaster(const RoleBasic* role);
  static bool IsActiveSidePartnerSubject(const RoleBasic* role) { return TryGetActiveSideMaster(role) != nullptr; }

  // As chosen at the last refresh, less those who have died since.
  static RoleList GetKeyRoles(int factionId, const Family* family = nullptr);

  static void RefreshKeyRoleIds(int factionId, Family* family = nullptr);
  static void RefreshKeyRoleIds(int factionId, Family* family, const RoleList& members);
  static void RefreshAllKeyRoleIds(Family* family = nullptr);

 private:
  static bool IsKeyRoleCandidate(const RoleBasic* role);
  static RoleList SelectKeyRoles(int factionId, const Family* family, const RoleList& members);
  // The leader, the leader's spouse and children, then the eldest.
  static RoleList SelectMainHouseKeyRoles(const RoleList& members, const Family* family);
  // The weightiest, then the eldest.
  static RoleList SelectExternalKeyRoles(const RoleList& members, const Family* family);
  static void InsertByAge(RoleList& ranked, RoleBasic* role, int limit);
  // Each is true when the first ranks before the second. Weights below the threshold do not count.
  static bool CompareAuthority(const AuthorityCandidate& a, const AuthorityCandidate& b, int threshold);
  static bool CompareByAgeThenId(const RoleBasic* a, const RoleBasic* b);
};

}  // namespace qelmara
