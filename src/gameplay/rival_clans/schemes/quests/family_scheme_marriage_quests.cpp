/*
 * Offers the player's clan members as side partners for the key role, and carries out and verifies
 * the match. The expected order is SidePartnerRefusal, then a pick from the candidate query, then
 * TryTakeSidePartner, which tests again before it acts. The quest handler stays apart from this:
 * its TryComplete only reads the genealogy record for the key role and the step's target.
 * Concubines and servants share the whole path and differ in the sex searched for and in the tips.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_marriage_quests.h"

#include "config/tables/tb_family_scheme_quest.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_role_pick_util.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

// An id of 0 or below, or a key role who is not found, counts as no match.
bool IsSidePartnerOf(RoleId masterId, RoleId partnerId) {
  if (masterId <= 0 || partnerId <= 0) return false;
  const RoleBasic* master = RoleManager::Instance().GetRole(masterId);
  return master != nullptr && GenealogyRules::HasActiveSidePartnerRecord(master, partnerId);
}

RoleListQueryParam CandidateQuery(RoleId keyRoleId, bool men) {
  RoleListQueryParam param{.familyId = FamilyManager::Instance().myFamilyId(),
                           .isAdult = true,
                           .isMale = men,
                           .isMarried = false,
                           .isDead = false,
                           .enableSort = true,
                           .sortByAgeOnly = true,
                           .ageAscending = false};
  // Id 0 asks for the list without a kin filter. An unknown id other than 0 goes on and has each
  // match excluded.
  if (keyRoleId == 0) return param;
  const RoleBasic* keyRole = RoleManager::Instance().GetRole(keyRoleId);
  // Somebody the registry has lost is close kin of everyone.
  for (const RoleBasic* candidate : RoleListQuery::Find(param)) {
    // The null test must stay on the left, so that an unknown key role skips the kinship check.
    if (keyRole == nullptr || GenealogyRules::IsCloseKinForbidden(keyRole, candidate)) {
      param.excludedRoles.insert(candidate->id());
    }
  }
  return param;
}

const char* FullTip(bool servant) { return servant ? "对方侧室栏位已满或无法纳侍" : "对方侧室栏位已满或无法纳妾"; }

}  // namespace

bool FamilySchemeSidePartnerQuestHandler::OnAccept(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                   const cfg::FamilySchemeQuest& quest) const {
  // A key role who cannot take a partner never gets the quest.
  return quest.QuestKind == kind_ && step.key_role_id() > 0 &&
         FamilySchemeRolePickUtil::CanKeyRoleTakeConcubine(RoleManager::Instance().GetRole(step.key_role_id()));
}

bool FamilySchemeSidePartnerQuestHandler::TryComplete(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                      const cfg::FamilySchemeQuest&) const {
  // OnAccept does not set target_role_id, so it must hold the picked member's id before this can
  // succeed.
  return IsSidePartnerOf(step.key_role_id(), step.target_role_id());
}

RoleListQueryParam FamilySchemeTakeConcubineUtil::BuildPlayerCandidateQuery(RoleId keyRoleId) {
  return CandidateQuery(keyRoleId, /*men=*/false);
}

bool FamilySchemeTakeConcubineUtil::HasSelectableCandidate(RoleId keyRoleId) {
  return !RoleListQuery::Find(BuildPlayerCandidateQuery(keyRoleId)).empty();
}

Refusal FamilySchemeTakeConcubineUtil::SidePartnerRefusal(RoleId keyRoleId, bool servant) {
  // Candidates are tested before the key role's room, so when both fail the player reads that the
  // clan has nobody to send.
  if (servant && !FamilySchemeTakeServantUtil::HasSelectableCandidate(keyRoleId)) {
    return FamilySchemeTakeServantUtil::FormatNoCandidateTip();
  }
  if (!servant && !HasSelectableCandidate(keyRoleId)) return FormatNoCandidateTip();
  if (!FamilySchemeRolePickUtil::CanKeyRoleTakeConcubine(RoleManager::Instance().GetRole(keyRoleId))) {
    return FullTip(servant);
  }
  return std::nullopt;
}

Refusal FamilySchemeTakeConcubineUtil::SidePartnerPickRefusal(RoleId keyRoleId, RoleId pickedRoleId, bool servant) {
  const RoleBasic* keyRole = RoleManager::Instance().GetRole(keyRoleId);
  if (!FamilySchemeRolePickUtil::CanKeyRoleTakeConcubine(keyRole)) return FullTip(servant);
  if (GenealogyRules::IsCloseKinForbidden(keyRole, RoleManager::Instance().GetRole(pickedRoleId))) {
    return GenealogyRules::CloseKinForbiddenTip;
  }
  return std::nullopt;
}

bool FamilySchemeTakeConcubineUtil::TryTakeSidePartner(RoleId keyRoleId, RoleId pickedRoleId, bool servant) {
  if (const Refusal refusal = SidePartnerPickRefusal(keyRoleId, pickedRoleId, servant)) return Refuse(*refusal);
  MarryProtocol::TakeConcubineFromExistingRole(keyRoleId, pickedRoleId);
  // Success is judged by the record the protocol leaves behind, not by the call itself.
  if (!IsSidePartnerOf(keyRoleId, pickedRoleId)) return Refuse(servant ? "纳侍失败" : "纳妾失败");
  return true;
}

RoleListQueryParam FamilySchemeTakeServantUtil::BuildPlayerCandidateQuery(RoleId keyRoleId) {
  return CandidateQuery(keyRoleId, /*men=*/true);
}

bool FamilySchemeTakeServantUtil::HasSelectableCandidate(RoleId keyRoleId) {
  return !RoleListQuery::Find(BuildPlayerCandidateQuery(keyRoleId)).empty();
}

}  // namespace qelmara
