#pragma once

#include <string>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// Who leaves which family in a wedding. Any person may be null.
class MarryFlowUtils {
 public:
  static bool IsMyFamilyMember(const RoleBasic* role);
  static bool IsFamilyLeader(const RoleBasic* role);
  // The form that keeps this person at home.
  static MarriageForm ResolveDefaultMarriageForm(const RoleBasic* myRole);

  // The family that the couple belongs to afterwards.
  static FamilyId ResolveJoinTargetFamilyId(const RoleBasic* a, const RoleBasic* b, MarriageForm form);
  static const RoleBasic* GetRoleLeavingFamily(const RoleBasic* a, const RoleBasic* b, MarriageForm form);
  static bool WouldMakeFamilyLeaderSubordinate(const RoleBasic* a, const RoleBasic* b, MarriageForm form);
  // Empty when no leader would have to move.
  static Refusal FamilyLeaderSubordinateRefusal(const RoleBasic* a, const RoleBasic* b, MarriageForm form);
  static bool WillMyMemberLeaveFamily(const RoleBasic* myRole, const RoleBasic* targetRole, MarriageForm form);

  // Both are written in their clans' official books, which earns the higher bride price.
  static bool IsLineageBridePriceQualified(const RoleBasic* myRole, const RoleBasic* targetRole);
};

}  // namespace qelmara
