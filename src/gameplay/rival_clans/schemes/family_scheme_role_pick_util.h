#pragma once

#include <vector>

#include "base/ids.h"
#include "config/enums/scheme_quest_role_pick_filter.h"

namespace qelmara {

class RoleBasic;

// The relations of a role as the schemes count them: only the living, and a missing role has none.
class FamilySchemeRolePickUtil {
 public:
  // No filters pass anyone, a missing role included; every set flag must hold.
  static bool PassesRolePickFilters(const RoleBasic* role, cfg::SchemeQuestRolePickFilter filters);

  static bool HasAliveEnemy(const RoleBasic* role) { return !GetAliveEnemyIds(role).empty(); }
  static bool HasAliveFriend(const RoleBasic* role) { return !GetAliveFriendIds(role).empty(); }
  static bool HasAliveSecretLover(const RoleBasic* role) { return !GetAliveSecretLoverIds(role).empty(); }
  static bool HasAliveSibling(const RoleBasic* role) { return !GetAliveSiblingIds(role).empty(); }
  static bool HasAliveFather(const RoleBasic* role) { return GetAliveFatherId(role) > 0; }
  static bool HasAliveSpouseSecretLover(const RoleBasic* role) { return !GetAliveSpouseSecretLoverIds(role).empty(); }
  static bool IsNotFamilyLeader(const RoleBasic* role);
  static bool CanKeyRoleTakeConcubine(const RoleBasic* role);

  static RoleId GetAliveFatherId(const RoleBasic* role);
  static RoleId GetAliveFamilyLeaderId(const RoleBasic* role);

  // Each draws once from the world stream, and not at all from an empty list.
  static RoleId PickRandomAliveEnemyId(const RoleBasic* role);
  static RoleId PickRandomAliveFriendId(const RoleBasic* role);
  static RoleId PickRandomAliveSecretLoverId(const RoleBasic* role);
  static RoleId PickRandomAliveSiblingId(const RoleBasic* role);
  static RoleId PickRandomAliveSpouseSecretLoverId(const RoleBasic* role);

 private:
  // Children of the same mother; those of the father alone do not count.
  static std::vector<RoleId> GetAliveSiblingIds(const RoleBasic* role);
  static std::vector<RoleId> GetAliveEnemyIds(const RoleBasic* role);
  static std::vector<RoleId> GetAliveFriendIds(const RoleBasic* role);
  static std::vector<RoleId> GetAliveSecretLoverIds(const RoleBasic* role);
  static std::vector<RoleId> GetAliveSpouseSecretLoverIds(const RoleBasic* role);
  static RoleBasic* GetAlivePrimarySpouse(const RoleBasic* role);
};

}  // namespace qelmara
