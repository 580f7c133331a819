/*
 * Runs the yearly round of intrigue marks and settles those the player taps. Run clears the marks
 * still standing, at a cost in favour, then hands out new ones and announces the change. A tap in
 * between removes the mark without that cost and tries to start one weighted random event. The
 * role flag is the only state that links the two, so both must go through it.
 */
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"

#include <algorithm>

#include "base/ordered.h"
#include "config/tables/tb_outer_faction_intrigue_assign.h"
#include "config/tables/tb_outer_faction_intrigue_event.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/branch_red_dot_events.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kFlag = GlobalDefines::角色Flag_勾心斗角;

}  // namespace

bool OuterFactionIntrigueHelper::HasIntrigueFlag(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && RoleManager::Instance().roleFlagComponent().HasActiveFlag(role, kFlag);
}

bool OuterFactionIntrigueHelper::AnyIntrigueRedDot(const Family* family) {
  family = OrPlayerFamily(family);
  // Other families never show the dot, even if one of their members carries the flag.
  if (family == nullptr || !family->IsPlayer()) return false;
  const RoleManager& roles = RoleManager::Instance();
  return std::ranges::any_of(family->livingRoleList(),
                             [&roles](RoleId id) { return HasIntrigueFlag(roles.GetRole(id)); });
}

void OuterFactionIntriguePass::Run() {
  Family* family = BranchedFamily<Family>(nullptr);
  if (family == nullptr) return;
  // Expiry must come before assignment; the other way round, the marks just given would be removed
  // and penalised in the same run.
  ExpireUninteracted(*family);
  AssignNew(*family);
  Publish(OuterFactionIntrigueRedDotChangedEvent{});
}

void OuterFactionIntriguePass::ExpireUninteracted(Family& family) {
  // The loop walks its own copy of the list, so changes made through RoleProtocol cannot disturb
  // it.
  const std::vector<RoleId> members = family.livingRoleList();
  for (const RoleId id : members) {
    if (!OuterFactionIntrigueHelper::HasIntrigueFlag(RoleManager::Instance().GetRole(id))) continue;
    RoleProtocol::ApplyFavorModifier(id, GlobalDefines::角色好感_不理睬我);
    RoleProtocol::RemoveRoleFlag(id, kFlag);
  }
}

void OuterFactionIntriguePass::AssignNew(Family& family) {
  RoleList candidates = CollectOuterKeyRoles(&family);
  if (candidates.empty()) return;
  // The roll is capped by the candidates at hand: a roll of 3 with two candidates marks both. A
  // roll below 1 marks nobody this year.
  const int count = std::min(RollAssignCount(), static_cast<int>(candidates.size()));
  if (count < 1) return;
  // Shuffling and then taking from the front picks different people without having to check for
  // repeats.
  GameRng::Shuffle(candidates);
  for (int i = 0; i < count; ++i) {
    if (!candidates[i]->isDead()) RoleProtocol::ApplyRoleFlag(candidates[i]->id(), kFlag);
  }
}

RoleList OuterFactionIntriguePass::CollectOuterKeyRoles(const Family* family) {
  RoleList roles;
  if (family == nullptr || !family->IsPlayer()) return roles;
  OrderedSet<int> factionIds;
  FamilyFactionHelper::CollectKnownFactionIds(family, factionIds);
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(family);
  OrderedSet<RoleId> seen;
  for (const int factionId : factionIds) {
    if (factionId == 0 || factionId == mainHouse ||
        FamilyFactionHelper::ResolveKind(factionId, family) == FamilyFactionKind::Main) {
      continue;
    }
    for (RoleBasic* keyRole : FamilyFactionMemberHelper::GetKeyRoles(factionId, family)) {
      // Someone returned as key role for two branches is listed once, which keeps the chances even
      // and the count honest.
      if (!keyRole->isDead() && seen.insert(keyRole->id()).second) roles.push_back(keyRole);
    }
  }
  return roles;
}

int OuterFactionIntriguePass::RollAssignCount() {
  const auto& rows = Table<cfg::TbOuterFactionIntrigueAssign>().DataList();
  int total = 0;
  // Negative weights count as 0 here and are skipped in the walk below, so the total and the
  // running sum agree.
  for (const cfg::OuterFactionIntrigueAssign& row : rows) total += std::max(row.Weight, 0);
  if (total <= 0) return 0;
  const int roll = GameRng::Range(1, total);
  int sum = 0;
  for (const cfg::OuterFactionIntrigueAssign& row : rows) {
    if (row.Weight <= 0) continue;
    sum += row.Weight;
    // With weights 0, 30 and 70, a roll of 30 takes the second row and a roll of 31 the third.
    if (sum >= roll) return row.Count;
  }
  return 0;
}

void OuterFactionIntrigueTrigger::OnInteractionCompleted(RoleBasic* role) {
  if (!OuterFactionIntrigueHelper::HasIntrigueFlag(role)) return;
  const RoleId id = role->id();
  // The mark goes before the event is tried, so a second call for the same role stops at the check
  // above and cannot start another event.
  RoleProtocol::RemoveRoleFlag(id, kFlag);
  Publish(OuterFactionIntrigueRedDotChangedEvent{});
  // The role is looked up again by id, as removing the flag and publishing run other code first; a
  // null result is accepted.
  TryActivateRandomEvent(RoleManager::Instance().GetRole(id));
}

void OuterFactionIntrigueTrigger::TryActivateRandomEvent(RoleBasic* target) {
  if (target == nullptr) return;
  // Favour beyond 100 counts as 100, and the comparison below is strict. A row with MaxFavor 100
  // shuts out a role at 100, while 101 admits everyone.
  const int favour = std::clamp(target->favorToPlayerFamily(), -100, 100);
  std::vector<const cfg::OuterFactionIntrigueEvent*> pool;
  for (const cfg::OuterFactionIntrigueEvent& row : Table<cfg::TbOuterFactionIntrigueEvent>().DataList()) {
    if (row.Enabled && row.Weight > 0 && favour < row.MaxFavor) pool.push_back(&row);
  }
  GameEventManager& events = GameEventManager::Instance();
  // A drawn row that cannot be cast or activated is struck out and the draw repeated among the
  // rest. The pool shrinks each time, so the loop ends, at the latest when no row is left.
  while (!pool.empty()) {
    const cfg::OuterFactionIntrigueEvent* row = PickWeighted(pool);
    if (row == nullptr) return;
    GameEventActivationContext context;
    if (TryBuildContext(*row, *target, context) && events.CanActivate(row->GraphId, context)) {
      events.TryActivateAndShowUI(row->GraphId, context);
      return;
    }
    std::erase(pool, row);
  }
}

const cfg::OuterFactionIntrigueEvent* OuterFactionIntrigueTrigger::PickWeighted(
    const std::vector<const cfg::OuterFactionIntrigueEvent*>& pool) {
  if (pool.empty()) return nullptr;
  // Summed anew on each call because the caller removes rows between draws; the remaining weights
  // then share the whole range.
  int total = 0;
  for (const auto* row : pool) total += std::max(row->Weight, 0);
  if (total <= 0) return nullptr;
  const int roll = GameRng::Range(1, total);
  int sum = 0;
  for (const auto* row : pool) {
    if (row->Weight <= 0) continue;
    sum += row->Weight;
    if (sum >= roll) return row;
  }
  return pool.back();
}

bool OuterFactionIntrigueTrigger::TryBuildContext(const cfg::OuterFactionIntrigueEvent& row, const RoleBasic& target,
                                                  GameEventActivationContext& context) {
  context = {};
  context.RoleId1 = target.id();
  switch (row.CastMode) {
    case cfg::OuterFactionIntrigueCastMode::SoloRole:
      return true;
    case cfg::OuterFactionIntrigueCastMode::RolePlusFriend: {
      const RoleId friendId = PickPlayerFamilyFriend(&target);
      // Without a suitable friend the row fails, and the caller draws another instead of starting
      // an event with an empty part.
      if (friendId == 0) return false;
      context.RoleId2 = friendId;
      return true;
    }
  }
  return false;
}

RoleId OuterFactionIntrigueTrigger::PickPlayerFamilyFriend(const RoleBasic* target) {
  if (target == nullptr) return 0;
  std::vector<RoleId> friends;
  for (const RoleId id : target->friendIdList()) {
    if (id == 0 || id == target->id()) continue;
    const RoleBasic* friendRole = RoleManager::Instance().GetRole(id);
    // The friend must be alive and of the player's family; friends from other clans are passed
    // over.
    if (friendRole != nullptr && !friendRole->isDead() && MarryFlowUtils::IsMyFamilyMember(friendRole)) {
      friends.push_back(id);
    }
  }
  return friends.empty() ? 0 : GameRng::Pick(friends);
}

}  // namespace qelmara
