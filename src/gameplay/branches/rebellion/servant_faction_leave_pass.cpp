/*
 * Lets servant branches go from the player's family by setting their members' family to none. The
 * sweep in Run also demands low loyalty, while TryExpelBranch skips that test; both share CanLeave
 * and LeaveBranch. Members are detached first, and the family's lists and empty factions are
 * tidied once at the end.
 */
#include "gameplay/branches/rebellion/servant_faction_leave_pass.h"

#include "base/diagnostics/log.h"
#include "base/ordered.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

bool IsExternalServant(int factionId, int officialId, const Family& family) {
  return factionId != 0 && factionId != officialId && FamilyFactionHelper::IsServantFaction(factionId, &family);
}

// The conditions common to leaving and being expelled. Loyalty is left out on purpose of the
// player's path, so it belongs in ShouldLeave.
bool CanLeave(int factionId, const Family& family) {
  return factionId != 0 && FamilyFactionHelper::IsServantFaction(factionId, &family) &&
         FamilyFactionHelper::GetFactionEntry(&family, factionId) != nullptr &&
         FamilyFactionMemberHelper::GetAliveCount(factionId, &family) > 0;
}

void TidyAfterLeaving(Family& family) {
  family.PurgeStaleMembers();
  FamilyFactionHelper::CleanupEmptyExternalFactions(&family);
}

}  // namespace

void ServantFactionLeavePass::Run() {
  Family* family = BranchedFamily<Family>(nullptr);
  if (family == nullptr) return;
  // The ids are gathered into a separate vector first, so detaching people does not disturb the
  // loop.
  for (const int factionId : CollectServantFactionIds(*family)) {
    if (ShouldLeave(factionId, *family)) LeaveBranch(factionId, *family);
  }
  TidyAfterLeaving(*family);
}

bool ServantFactionLeavePass::TryExpelBranch(int factionId) {
  Family* family = BranchedFamily<Family>(nullptr);
  // The order counts: LeaveBranch changes the family, so it may run only after CanLeave has
  // agreed.
  if (family == nullptr || !CanLeave(factionId, *family) || !LeaveBranch(factionId, *family)) {
    return Refuse("逐出失败");
  }
  TidyAfterLeaving(*family);
  return true;
}

std::vector<int> ServantFactionLeavePass::CollectServantFactionIds(const Family& family) {
  const int officialId = FamilyFactionHelper::GetOfficialFactionId(&family);
  OrderedSet<int> ids;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(&family)) {
    if (IsExternalServant(factionId, officialId, family)) ids.insert(factionId);
  }
  const RoleManager& roles = RoleManager::Instance();
  // Adds servant factions known only through their members, although CanLeave still asks for a
  // record.
  for (const RoleId id : family.livingRoleList()) {
    const RoleBasic* role = roles.GetAliveRole(id);
    if (role != nullptr && IsExternalServant(role->factionId(), officialId, family)) ids.insert(role->factionId());
  }
  return {ids.begin(), ids.end()};
}

bool ServantFactionLeavePass::ShouldLeave(int factionId, const Family& family) {
  // A loyalty of 0 lets the branch go, 1 keeps it.
  return CanLeave(factionId, family) && FamilyFactionLoyaltyHelper::GetLoyalty(factionId, &family) < 1;
}

bool ServantFactionLeavePass::LeaveBranch(int factionId, Family& family) {
  const RoleBasic* me = RoleManager::Instance().GetMyRole();
  RoleList leavers;
  for (RoleBasic* member : FamilyFactionMemberHelper::GetAliveMembers(factionId, &family)) {
    // Without a player character only the family's leader is held back.
    if ((me == nullptr || member->id() != me->id()) && member->id() != family.leaderId()) leavers.push_back(member);
  }
  // A branch made up only of those who stay does not leave, and no news is told. In a branch of
  // three that includes the leader, the other two go.
  if (leavers.empty()) return false;

  // The name is settled while the members are still in the family, before any of them is detached.
  const std::string name = ResolveBranchName(factionId);
  for (RoleBasic* leaver : leavers) DetachFromPlayerFamily(leaver);
  LogInfo("[ServantFactionLeave] factionId={} 离族人数={}", factionId, leavers.size());
  JoyfulNewsManager::Instance().TryAddServantFactionLeaveBrief(factionId, name);
  return true;
}

std::string ServantFactionLeavePass::ResolveBranchName(int factionId) {
  const GenealogyBook* book = GenealogyManager::Instance().Get(factionId);
  // Without a book or a surname, the brief uses the general word alone.
  return book != nullptr && !book->surname().empty() ? "仆家 · " + book->surname() : "仆家";
}

void ServantFactionLeavePass::DetachFromPlayerFamily(RoleBasic* role) {
  if (role != nullptr && !role->isDead()) role->SetFamily(FamilyId{});
}

}  // namespace qelmara
