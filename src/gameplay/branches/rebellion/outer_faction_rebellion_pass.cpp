/*
 * Starts rebellion events for outer branches, either in a sweep over the disloyal ones or for one
 * branch the player picks. Both ways first ask the secession helper whether the estate could give
 * up a plot, then test the branch itself, and end in the event manager with the faction id as
 * context. The code here keeps no state and moves no land or people. A rising that is still
 * unresolved, or a war with a clan of the same genealogy, holds back another one.
 */
#include "gameplay/branches/rebellion/outer_faction_rebellion_pass.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/ordered.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_secession_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// HasPendingSuddenForFaction matches instances by FactionId1, so the branch must be given under
// that name.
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
  // The plot search looks at the estate and not at a branch, so one test before the loop serves
  // the whole sweep.
  if (family == nullptr || !OuterFactionSecessionHelper::CanCarveSecessionPlot()) return;
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(family);
  for (const int factionId : CollectOuterFactionIds(*family, mainHouse)) {
    if (!ShouldTrigger(factionId, *family, mainHouse)) continue;
    // A failed activation is only logged; the sweep goes on with the next branch.
    if (GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_外家叛乱, RebellionContext(factionId)) ==
        nullptr) {
      LogWarning("[OuterFactionRebellion] 激活失败 factionId={}", factionId);
    }
  }
}

// The first failing test decides the text the player sees, so the order matters: with too little
// land the answer is about land, even for an unknown faction id. An empty result means the branch
// may be driven out.
Refusal OuterFactionRebellionPass::RebellionRefusal(int factionId) {
  const Family* family = BranchedFamily<Family>(nullptr);
  if (family == nullptr) return OuterFactionSecessionHelper::NoPlayerTip;
  if (!OuterFactionSecessionHelper::CanCarveSecessionPlot()) return "领地不足，无法逐出";
  if (factionId == 0 || factionId == FamilyFactionHelper::GetOfficialFactionId(family)) return "本家不可逐出";
  if (FamilyFactionHelper::GetFactionEntry(family, factionId) == nullptr) return "势力不存在";
  if (!FamilyFactionHelper::IsOuterFaction(factionId, family)) return "仅外家可触发叛乱";
  if (!HasLivingMembers(factionId, *family)) return "该支无存活成员";
  if (HasPendingSuddenForFaction(factionId)) return "该支叛乱已在进行中";
  if (HasActiveWarForGenealogy(factionId)) return "该支已在交战中";
  return std::nullopt;
}

bool OuterFactionRebellionPass::TryActivateRebellion(int factionId) {
  if (const Refusal refusal = RebellionRefusal(factionId)) return Refuse(*refusal);
  if (GameEventManager::Instance().TryActivateAndShowUI(GameEventDefines::GraphId_外家叛乱,
                                                        RebellionContext(factionId)) == nullptr) {
    return Refuse("激活叛乱失败");
  }
  return true;
}

std::vector<int> OuterFactionRebellionPass::CollectOuterFactionIds(const Family& family, int mainHouseId) {
  OrderedSet<int> ids;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(&family)) {
    if (factionId != 0 && factionId != mainHouseId) ids.insert(factionId);
  }
  const RoleManager& roles = RoleManager::Instance();
  // Members can name a faction that has no record. Such ids are collected too, but ShouldTrigger
  // still asks for a record before a rising.
  for (const RoleId id : family.livingRoleList()) {
    const RoleBasic* role = roles.GetAliveRole(id);
    if (role != nullptr && role->factionId() != 0 && role->factionId() != mainHouseId) ids.insert(role->factionId());
  }
  return {ids.begin(), ids.end()};
}

// Mirrors the branch tests of RebellionRefusal and adds loyalty: a value of 0 passes, 1 does not.
// A new condition on who may rise usually belongs in both.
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
    // A resolved instance does not count, so a branch can rise again once its earlier event is
    // settled.
    return instance != nullptr && instance->GraphId() == GameEventDefines::GraphId_外家叛乱 && !instance->Resolved() &&
           instance->FactionId1() == factionId;
  });
}

// Takes a faction id as a genealogy id. CreateNpcFamily gives a new clan its leader's genealogy,
// and the leader is sought first among members whose genealogy equals the faction id, which is how
// the two meet here.
bool OuterFactionRebellionPass::HasActiveWarForGenealogy(int genealogyId) {
  const std::vector<Family*> families = FamilyManager::Instance().GetFamiliesByOfficialGenealogy(genealogyId);
  return std::ranges::any_of(families, [](const Family* family) {
    return family != nullptr && !family->IsDestroyed() && family->IsNpcEstate() &&
           FamilyWarProtocol::HasActiveWar(family);
  });
}

}  // namespace qelmara
