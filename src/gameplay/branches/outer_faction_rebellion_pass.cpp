/*
 * Starts the 外家叛乱 event for outer branches, by two ways. Run goes through the branches and picks
 * those whose loyalty is spent; TryActivateRebellion takes one branch on request, whatever its
 * loyalty, and explains a refusal. Both demand an entry, the outer kind, living members, no such
 * event pending and no war under way. The branch id travels in the event's FactionId1, by which a
 * pending event is later recognised.
 */
#include "gameplay/branches/outer_faction_rebellion_pass.h"

#include <algorithm>

#include "base/log.h"
#include "base/ordered.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_loyalty_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/outer_faction_secession_helper.h"
#include "gameplay/events/game_event_instance.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

GameEventActivationContext RebellionContext(int factionId) {
  GameEventActivationContext context;
  context.FactionId1 = factionId;
  return context;
}

bool HasLivingMembers(int factionId, const Family& family) {
  return FamilyFactionMemberHelper::GetAliveCount(factionId, &family) > 0;
}

}  // namespace

void OuterFactionRebellionPass::Run() {
  const Family* family = BranchedFamily<Family>(nullptr);
  // The land is checked once for the whole run; without a plot to carve, no branch is looked at.
  if (family == nullptr || !OuterFactionSecessionHelper::CanCarveSecessionPlot()) return;
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(family);
  for (const int factionId : CollectOuterFactionIds(*family, mainHouse)) {
    // Asked anew for each branch as the loop reaches it, so whatever an earlier activation changed
    // is taken into account.
    if (!ShouldTrigger(factionId, *family, mainHouse)) continue;
    if (GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_外家叛乱, RebellionContext(factionId)) ==
        nullptr) {
      // A failed activation is logged and the loop goes on to the next branch.
      LogWarning("[OuterFactionRebellion] 激活失败 factionId={}", factionId);
    }
  }
}

bool OuterFactionRebellionPass::TryActivateRebellion(int factionId, std::string& failReason) {
  // Cleared first, so that success leaves no reason from an earlier call behind.
  failReason.clear();
  const Family* family = BranchedFamily<Family>(nullptr);
  // The comma sets the reason and then returns false. The checks run in order and the first to
  // fail gives the reason, so general obstacles are named before those of the branch.
  if (family == nullptr) return failReason = "玩家家族无效", false;
  if (!OuterFactionSecessionHelper::CanCarveSecessionPlot()) return failReason = "领地不足，无法逐出", false;
  if (factionId == 0 || factionId == FamilyFactionHelper::GetOfficialFactionId(family)) {
    return failReason = "本家不可逐出", false;
  }
  if (FamilyFactionHelper::GetFactionEntry(family, factionId) == nullptr) return failReason = "势力不存在", false;
  if (!FamilyFactionHelper::IsOuterFaction(factionId, family)) return failReason = "仅外家可触发叛乱", false;
  if (!HasLivingMembers(factionId, *family)) return failReason = "该支无存活成员", false;
  if (HasPendingSuddenForFaction(factionId)) return failReason = "该支叛乱已在进行中", false;
  if (HasActiveWarForGenealogy(factionId)) return failReason = "该支已在交战中", false;
  if (GameEventManager::Instance().TryActivateAndShowUI(GameEventDefines::GraphId_外家叛乱,
                                                        RebellionContext(factionId)) == nullptr) {
    return failReason = "激活叛乱失败", false;
  }
  return true;
}

std::vector<int> OuterFactionRebellionPass::CollectOuterFactionIds(const Family& family, int mainHouseId) {
  // Ids come from the stored entries and from the living members' own branches. The set merges
  // them, so a branch with an entry and two members is listed once.
  OrderedSet<int> ids;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(&family)) {
    if (factionId != 0 && factionId != mainHouseId) ids.insert(factionId);
  }
  const RoleManager& roles = RoleManager::Instance();
  for (const RoleId id : family.roleList()) {
    const RoleBasic* role = roles.GetAliveRole(id);
    if (role != nullptr && role->factionId() != 0 && role->factionId() != mainHouseId) ids.insert(role->factionId());
  }
  return {ids.begin(), ids.end()};
}

// Loyalty is a whole number, so 0 triggers and 1 does not. GetLoyalty also gives 0 for the main
// house and for id 0, and the opening value for a branch without an entry; the tests before it
// keep such answers from being taken for real loyalty.
bool OuterFactionRebellionPass::ShouldTrigger(int factionId, const Family& family, int mainHouseId) {
  return factionId != 0 && factionId != mainHouseId && FamilyFactionHelper::GetFactionEntry(&family, factionId) &&
         FamilyFactionHelper::IsOuterFaction(factionId, &family) &&
         FamilyFactionLoyaltyHelper::GetLoyalty(factionId, &family) < 1 && HasLivingMembers(factionId, family) &&
         !HasPendingSuddenForFaction(factionId) && !HasActiveWarForGenealogy(factionId);
}

bool OuterFactionRebellionPass::HasPendingSuddenForFaction(int factionId) {
  const std::vector<GameEventInstance*> active =
      GameEventManager::Instance().GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN);
  return std::ranges::any_of(active, [factionId](const GameEventInstance* instance) {
    // A resolved instance no longer blocks, so the same branch can rise again once its earlier
    // event is settled.
    return instance != nullptr && instance->GraphId() == GameEventDefines::GraphId_外家叛乱 && !instance->Resolved() &&
           instance->FactionId1() == factionId;
  });
}

// The branch id is used as a genealogy id here: it finds the families founded on that line. Only a
// standing NPC estate at war counts, so destroyed families do not hold the branch back.
bool OuterFactionRebellionPass::HasActiveWarForGenealogy(int genealogyId) {
  const std::vector<Family*> families = FamilyManager::Instance().GetFamiliesByOfficialGenealogy(genealogyId);
  return std::ranges::any_of(families, [](const Family* family) {
    return family != nullptr && !family->IsDestroyed() && family->IsNpcEstate() &&
           FamilyWarProtocol::HasActiveWar(family);
  });
}

}  // namespace qelmara
