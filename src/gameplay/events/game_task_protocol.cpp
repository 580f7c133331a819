/*
 * Works out which clan members may be sent on a task event and carries out the sending. The list
 * of candidates and the refusal for an empty list rest on the same query, so they cannot disagree
 * about who is eligible. A dispatch runs through its checks, writes the people into the instance
 * so that the option's condition can be tested with them, and only then spends the action points
 * and commits.
 */
#include "gameplay/events/game_task_protocol.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include "core/notify/notify_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_walk.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

RoleListQueryParam GameTaskProtocol::ParticipantQuery(const GameEventOptionNode* option,
                                                      std::span<const RoleId> assigned) {
  const std::vector<cfg::AttrType> attrs = GameEventFlowWalk::CollectRollAttrTypes(option);
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isDead = false;
  query.excludedRoles.insert(assigned.begin(), assigned.end());
  query.excludeEventParticipatedThisTurn = true;
  query.enableSort = true;
  query.sortByAgeOnly = false;
  // Only the first attribute collected from the option's rolls ranks the list, highest first; an
  // option without rolls sorts by None.
  query.primarySortType = attrs.empty() ? cfg::AttrType::None : attrs.front();
  query.primaryAscending = false;
  return query;
}

Refusal GameTaskProtocol::PickParticipantRefusal(const GameEventOptionNode* option, std::span<const RoleId> assigned) {
  if (RoleListQuery::Find(ParticipantQuery(option, assigned)).empty()) return "本回合暂无可指派的族人";
  return std::nullopt;
}

Refusal GameTaskProtocol::DispatchRefusal(std::span<const RoleId> roleIds) {
  if (roleIds.empty()) return "尚未指派家族成员";
  const RoleManager& roles = RoleManager::Instance();
  // One person who has already taken part is enough to refuse the whole party.
  if (std::ranges::any_of(roleIds, [&](RoleId id) { return roles.IsEventParticipatedThisTurn(id); })) {
    return "该族人本回合已参与其他事件";
  }
  return std::nullopt;
}

bool GameTaskProtocol::TryDispatch(GameEventInstance* instance, const GameEventOptionNode* option,
                                   std::span<const RoleId> roleIds) {
  GameEventManager& events = GameEventManager::Instance();
  // A null instance and a graph without an entry node both give null here, so one test below
  // covers them.
  const GameEventEntryNode* entry = instance != nullptr ? events.repository().GetEntry(instance->GraphId()) : nullptr;
  if (entry == nullptr || option == nullptr) return false;
  if (!RoleProtocol::CheckMyApEnough(entry->energyCost)) return false;
  if (const Refusal refusal = DispatchRefusal(roleIds)) return Refuse(*refusal);
  {
    GameEventEvalScope scope = GameEventEvalScope::Begin(instance);
    // The participants of the instance are removed before the new ones are written, and both steps
    // come before the condition is tested.
    GameEventRollJudgment::RemoveParticipants(instance);
    std::vector<std::int64_t> ids(roleIds.begin(), roleIds.end());
    GameEventRollJudgment::WriteParticipants(instance, ids);
    // The condition may read who is sent.
    if (!option->CheckJudgmentCondition()) return false;
  }
  // Every check that returns false stands above this line, so a dispatch that is turned down
  // spends no points here.
  RoleProtocol::ModifyAP(-entry->energyCost);
  events.CommitOption(instance, option, roleIds);
  return true;
}

}  // namespace qelmara
