/*
 * Ends a marriage or a side partnership by closing it on both people's own records and then
 * refreshing the factions of the two.
 */
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

void RefreshBranchesOf(const RoleBasic& a, const RoleBasic& b) {
  FamilyFactionHelper::RefreshTouchedFactions(FamilyManager::Instance().myFamily(), {a.factionId(), b.factionId()});
}

}  // namespace

void MarryProtocol::Divorce(RoleId roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // An unknown role or one without a known spouse ends here, before either record is touched.
  RoleBasic* spouse = role != nullptr ? RoleManager::Instance().GetRole(role->curMarryId()) : nullptr;
  if (spouse == nullptr) return;

  // Each person keeps a record of the union, so both must be closed, or one would still count as
  // partnered.
  role->EndPrimaryPartnershipWith(spouse->id(), CurrentTurn());
  spouse->EndPrimaryPartnershipWith(roleId, CurrentTurn());
  RefreshBranchesOf(*role, *spouse);
}

void MarryProtocol::DivorceSidePartnership(RoleId sideSubjectId) {
  RoleBasic* subject = RoleManager::Instance().GetRole(sideSubjectId);
  RoleBasic* master = FamilyFactionMemberHelper::TryGetActiveSideMaster(subject);
  if (master == nullptr) return;

  master->EndAllOpenPartnershipWith(sideSubjectId, CurrentTurn());
  subject->EndAllOpenPartnershipWith(master->id(), CurrentTurn());
  // Comes last, so that the refresh sees both partnerships already ended.
  RefreshBranchesOf(*subject, *master);
}

}  // namespace qelmara
