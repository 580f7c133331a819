/*
 * Evaluates the yes or no nodes of an event graph. Reading a node's "result" port calls Evaluate,
 * which pulls its own inputs through ports, so a chain of conditions is worked out by nested reads
 * and nothing is cached here. The role check runs its tests in a fixed order, stops at the first
 * that fails and keeps that one's text for the player.
 */
#include "gameplay/events/conditions/game_event_condition_nodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/diagnostics/log.h"
#include "core/notify/notify_manager.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

GameEventConditionNodeBase::GameEventConditionNodeBase() { AddOutput<bool>("result"); }

std::any GameEventConditionNodeBase::GetValue(const NodePort& port) const {
  // A port of another name gets an empty any, not false.
  if (port.name() != "result") return {};
  return Evaluate();
}

void GameEventTipConditionNodeBase::ReadFields(GameEventNodeFields& fields) { fields.Read("showTips", showTips); }

void GameEventTipConditionNodeBase::TryShowFailTips(const std::string& text) const {
  if (showTips && !text.empty()) ShowTips(text);
}

GameEventAndCondition::GameEventAndCondition() { AddInput<bool>("operands"); }

// Every operand is read before the answer is combined, so that each shows its own tip.
bool GameEventAndCondition::Evaluate() const {
  const std::vector<bool> values = GetInputValues<bool>("operands");
  return std::ranges::all_of(values, [](bool value) { return value; });
}

GameEventOrCondition::GameEventOrCondition() { AddInput<bool>("operands"); }

bool GameEventOrCondition::Evaluate() const {
  // As in the And node, the operands are all read first, so one that fails can show its tip even
  // when another makes the answer true.
  const std::vector<bool> values = GetInputValues<bool>("operands");
  return std::ranges::any_of(values, [](bool value) { return value; });
}

GameEventNotCondition::GameEventNotCondition() { AddInput<bool>("operand", PortCapacity::Single); }

bool GameEventNotCondition::Evaluate() const {
  if (!IsPortConnected("operand")) return true;
  return !GetInputValue<bool>("operand");
}

bool GameEventKeyExistsCondition::Evaluate() const {
  const GameEventInstance* instance = Instance();
  // The order matters: the instance is tested for null before HasVar is called on it.
  return instance != nullptr && !key.empty() && instance->HasVar(key);
}

void GameEventKeyExistsCondition::ReadFields(GameEventNodeFields& fields) { fields.Read("key", key); }

GameEventCloseKinCondition::GameEventCloseKinCondition() {
  AddInput<std::int64_t>("role1");
  AddInput<std::int64_t>("role2");
}

// Clears the output first, so that an unconnected port, an id of 0 and an id without a role all
// leave it null.
bool GameEventCloseKinCondition::TryResolveRole(std::string_view port, const RoleBasic*& role) const {
  role = nullptr;
  if (!IsPortConnected(port)) return false;
  const RoleId id = GetInputValue<std::int64_t>(port);
  if (id == 0) return false;
  role = RoleManager::Instance().GetRole(id);
  return role != nullptr;
}

bool GameEventCloseKinCondition::Evaluate() const {
  const RoleBasic* first = nullptr;
  const RoleBasic* second = nullptr;
  // An unresolved person gives false, the same answer as two people who are not close kin. A Not
  // node above this one therefore reads true when either person is missing.
  if (!TryResolveRole("role1", first) || !TryResolveRole("role2", second)) return false;
  return GenealogyRules::IsCloseKinForbidden(first, second);
}

GameEventRoleCheckCondition::GameEventRoleCheckCondition() {
  AddInput<std::int64_t>("roleId");
  AddInput<cfg::GenderType>("inputGender");
}

// An unconnected port counts as id 0 and gets the text for no role chosen, while a nonzero id that
// finds nobody gets NoSuchRoleTip. In both cases the role stays null and the caller must not use
// it.
bool GameEventRoleCheckCondition::TryResolveRole(const RoleBasic*& role, std::string& failure) const {
  role = nullptr;
  const RoleId id = IsPortConnected("roleId") ? GetInputValue<std::int64_t>("roleId") : 0;
  if (id == 0) {
    failure = "未指定角色";
    return false;
  }
  role = RoleManager::Instance().GetRole(id);
  if (role == nullptr) failure = RoleProtocol::NoSuchRoleTip;
  return role != nullptr;
}

// None stands for no demand on gender. An input mode without a connected port logs an error and
// also ends here as None, so CheckGender lets the person pass.
cfg::GenderType GameEventRoleCheckCondition::ResolveExpectedGender() const {
  if (genderCheck == GameEventGenderCheckMode::Static) return gender;
  if (genderCheck != GameEventGenderCheckMode::Input) return cfg::GenderType::None;
  if (!IsPortConnected("inputGender")) {
    LogError("[RoleCheck] 性别判定为输入，但未连接性别端口");
    return cfg::GenderType::None;
  }
  return GetInputValue<cfg::GenderType>("inputGender");
}

bool GameEventRoleCheckCondition::CheckGender(const RoleBasic& role, std::string& failure) const {
  if (genderCheck == GameEventGenderCheckMode::None) return true;
  const cfg::GenderType expected = ResolveExpectedGender();
  if (expected == cfg::GenderType::None) return true;
  // None has been dealt with above, so an expected value other than Male asks for someone who is
  // not male.
  const bool wantsMale = expected == cfg::GenderType::Male;
  if (role.isMale() == wantsMale) return true;
  failure = wantsMale ? "需要委派男性角色" : "需要委派女性角色";
  return false;
}

bool GameEventRoleCheckCondition::Evaluate() const {
  const RoleBasic* role = nullptr;
  std::string failure;
  // CheckGender dereferences the role, so it may run only after TryResolveRole succeeds. The later
  // tests rely on `passed` in the same way: it guards them against a null role and keeps the first
  // failure's text from being overwritten. A man too old for the event whose side slots are also
  // full is told only about his age.
  bool passed = TryResolveRole(role, failure) && CheckGender(*role, failure);
  if (passed && !RoleAgeGroupsUtils::Matches(ageGroups, role->yearAge())) {
    failure = "委派角色年岁不合";
    passed = false;
  }
  if (passed && std::ranges::any_of(withoutTraits, [role](int traitId) { return role->HasTrait(traitId); })) {
    failure = "委派角色眼下不宜";
    passed = false;
  }
  if (passed && checkEmptyConcubineSlot && !role->HasEmptyConcubineSlot()) {
    failure = "委派角色侧室栏位已满";
    passed = false;
  }
  // One tip at most is shown per evaluation, since `failure` holds a single reason.
  if (!passed) TryShowFailTips(failure);
  return passed;
}

void GameEventRoleCheckCondition::ReadFields(GameEventNodeFields& fields) {
  // The base reads showTips; without this call the graph's setting for it would be ignored.
  GameEventTipConditionNodeBase::ReadFields(fields);
  fields.ReadEnum("genderCheck", genderCheck,
                  {{"None", GameEventGenderCheckMode::None},
                   {"Static", GameEventGenderCheckMode::Static},
                   {"Input", GameEventGenderCheckMode::Input}});
  fields.ReadEnum("gender", gender, cfg::ParseGenderType);
  fields.Read("checkEmptyConcubineSlot", checkEmptyConcubineSlot);
  // The age groups are read as a plain int and cast back, starting from their current value.
  int groups = static_cast<int>(ageGroups);
  fields.Read("ageGroups", groups);
  ageGroups = static_cast<RoleAgeGroups>(groups);
  fields.Read("withoutTraits", withoutTraits);
}

GAME_EVENT_NODE_CLASS(GameEventAndCondition);
GAME_EVENT_NODE_CLASS(GameEventOrCondition);
GAME_EVENT_NODE_CLASS(GameEventNotCondition);
GAME_EVENT_NODE_CLASS(GameEventKeyExistsCondition);
GAME_EVENT_NODE_CLASS(GameEventCloseKinCondition);
GAME_EVENT_NODE_CLASS(GameEventRoleCheckCondition);

}  // namespace qelmara
