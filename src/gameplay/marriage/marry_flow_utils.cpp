/*
 * Works out, from two people and a marriage form, who moves house and whether that is allowed.
 * GetRoleLeavingFamily makes the central choice, and the joined family, the leader's refusal and
 * the loss of a member all follow from it. Nothing here changes a role or a family.
 */
#include "gameplay/marriage/marry_flow_utils.h"

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

bool MarryFlowUtils::IsMyFamilyMember(const RoleBasic* role) {
  const Family* family = FamilyManager::Instance().myFamily();
  return role != nullptr && family != nullptr && role->familyId() == family->familyId();
}

bool MarryFlowUtils::IsFamilyLeader(const RoleBasic* role) {
  const Family* family = role != nullptr ? role->family() : nullptr;
  return family != nullptr && family->leaderId() == role->id();
}

MarriageForm MarryFlowUtils::ResolveDefaultMarriageForm(const RoleBasic* myRole) {
  // A null role falls to Uxorilocal, as a woman does.
  return myRole != nullptr && myRole->isMale() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
}

FamilyId MarryFlowUtils::ResolveJoinTargetFamilyId(const RoleBasic* a, const RoleBasic* b, MarriageForm form) {
  const RoleBasic* leaving = GetRoleLeavingFamily(a, b, form);
  if (leaving == nullptr) return 0;
  // The couple ends up with whichever of the two is not leaving; 0 means that a person was
  // missing.
  return (leaving == a ? b : a)->familyId();
}

const RoleBasic* MarryFlowUtils::GetRoleLeavingFamily(const RoleBasic* a, const RoleBasic* b, MarriageForm form) {
  if (a == nullptr || b == nullptr) return nullptr;
  const bool husbandStays = form == MarriageForm::TakeWife;
  // Only a's sex is read, and b is taken to be the other. With TakeWife a male a gives true ==
  // true, so b leaves; with any other form he gives true == false and leaves himself.
  return a->isMale() == husbandStays ? b : a;
}

bool MarryFlowUtils::WouldMakeFamilyLeaderSubordinate(const RoleBasic* a, const RoleBasic* b, MarriageForm form) {
  return IsFamilyLeader(GetRoleLeavingFamily(a, b, form));
}

Refusal MarryFlowUtils::FamilyLeaderSubordinateRefusal(const RoleBasic* a, const RoleBasic* b, MarriageForm form) {
  const RoleBasic* leaving = GetRoleLeavingFamily(a, b, form);
  // A missing person also ends here, since IsFamilyLeader is false for null.
  if (!IsFamilyLeader(leaving)) return {};
  return IsMyFamilyMember(leaving) ? "族长不可入赘或外嫁" : "对方为族长，不可招赘或娶入使其脱离本族";
}

bool MarryFlowUtils::WillMyMemberLeaveFamily(const RoleBasic* myRole, const RoleBasic* targetRole, MarriageForm form) {
  // When both are of the player's family nobody is lost to it, whichever of them moves.
  return targetRole != nullptr && IsMyFamilyMember(myRole) && !IsMyFamilyMember(targetRole) &&
         myRole->familyId() != ResolveJoinTargetFamilyId(myRole, targetRole, form);
}

bool MarryFlowUtils::IsLineageBridePriceQualified(const RoleBasic* myRole, const RoleBasic* targetRole) {
  if (myRole == nullptr || targetRole == nullptr) return false;
  const Family* mine = FamilyManager::Instance().myFamily();
  const Family* theirs = targetRole->family();
  return mine != nullptr && myRole->IsInGenealogyOf(mine->officialGenealogyId()) && theirs != nullptr &&
         theirs->IsNpcEstate() && targetRole->IsInGenealogyOf(theirs->officialGenealogyId());
}

}  // namespace qelmara
