/*
 * Builds the entry of an event graph and the nodes that hang from it: the trigger check, the data
 * binding, the options and the timeout effects. The entry node looks these up through its output
 * ports on each call and skips a binding or timeout node that is not connected. A trigger check
 * writes its data before it reads its condition, so the condition can test what was just written.
 * Writing the bound data and applying the bound effects are separate calls.
 */
#include "gameplay/events/flow/game_event_entry_nodes.h"

#include <algorithm>

#include "gameplay/events/flow/game_event_data_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"

namespace qelmara {

GameEventEntryBindNode::GameEventEntryBindNode() {
  // The port's type is this node class itself and the rule is strict, which pairs it with the
  // entry's "dataBind" output. The timeout node is paired with "timeoutPunishment" in the same
  // way.
  AddInput<GameEventEntryBindNode>("input", PortCapacity::Multiple, PortTypeRule::Strict);
  AddOutput<GameEventEmpty>("data");
  AddOutput<GameEventEmpty>("modify");
}

std::vector<const GameEventSetDataNode*> GameEventEntryBindNode::GetSetDataNodes() const {
  return GetConnected<GameEventSetDataNode>("data");
}

void GameEventEntryBindNode::WriteTo(GameEventInstance* instance) const {
  if (instance == nullptr) return;
  // A failed write does not stop the others here; its key is left absent and the loop goes on. The
  // trigger check is stricter.
  for (const GameEventSetDataNode* node : GetSetDataNodes()) node->WriteTo(instance);
}

void GameEventEntryBindNode::ApplyModify() const { ExecuteModifyNodesOf(*this); }

GameEventEntryTimeoutNode::GameEventEntryTimeoutNode() {
  AddInput<GameEventEntryTimeoutNode>("input", PortCapacity::Multiple, PortTypeRule::Strict);
  AddOutput<GameEventEmpty>("modify");
}

std::vector<const GameEventModifyBase*> GameEventEntryTimeoutNode::GetModifyNodes() const {
  return GetModifyNodesOf(*this);
}

void GameEventEntryTimeoutNode::Apply() const { ExecuteModifyNodesOf(*this); }

GameEventTriggerCheckNode::GameEventTriggerCheckNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("data");
  AddInput<bool>("condition");
}

// Stops at the first write that fails. With three data nodes of which the second fails, the first
// value stays in the instance and the third is not written. With no data nodes the answer is true.
bool GameEventTriggerCheckNode::WriteData(GameEventInstance* instance) const {
  if (instance == nullptr) return false;
  for (const GameEventSetDataNode* node : GetConnected<GameEventSetDataNode>("data")) {
    if (!node->WriteTo(instance)) return false;
  }
  return true;
}

bool GameEventTriggerCheckNode::Evaluate(GameEventInstance* instance) const {
  // This has to come before the condition is read, or a condition on one of these keys would see
  // the state from before the write. The condition is not handed the instance; nodes such as the
  // key check reach theirs through Instance().
  if (!WriteData(instance)) return false;
  // Without a condition, successful writes are enough to pass.
  if (!IsPortConnected("condition")) return true;
  return GetInputValue<bool>("condition");
}

GameEventEntryNode::GameEventEntryNode() {
  AddOutput<GameEventEmpty>("triggerCheck");
  AddOutput<GameEventEntryBindNode>("dataBind", PortCapacity::Single, PortTypeRule::Strict);
  AddOutput<GameEventEmpty>("options");
  AddOutput<GameEventEntryTimeoutNode>("timeoutPunishment", PortCapacity::Single, PortTypeRule::Strict);
}

const GameEventTriggerCheckNode* GameEventEntryNode::GetTriggerCheckNode() const {
  return GetFirstConnected<GameEventTriggerCheckNode>("triggerCheck");
}

const GameEventEntryBindNode* GameEventEntryNode::GetBindNode() const {
  return GetFirstConnected<GameEventEntryBindNode>("dataBind");
}

const GameEventEntryTimeoutNode* GameEventEntryNode::GetTimeoutNode() const {
  return GetFirstConnected<GameEventEntryTimeoutNode>("timeoutPunishment");
}

void GameEventEntryNode::WriteDataToInstance(GameEventInstance* instance) const {
  // The instance may be null, as the bind node checks it.
  if (const GameEventEntryBindNode* bind = GetBindNode()) bind->WriteTo(instance);
}

void GameEventEntryNode::ApplyEntryBindModify() const {
  if (const GameEventEntryBindNode* bind = GetBindNode()) bind->ApplyModify();
}

std::vector<const GameEventOptionNode*> GameEventEntryNode::GetOptionNodes() const {
  std::vector<const GameEventOptionNode*> options = GetConnected<GameEventOptionNode>("options");
  // Options with equal ids keep the order they were connected in: ids 3, 1, 1 come out as the two
  // 1s in that order, then 3.
  std::ranges::stable_sort(options, {}, &GameEventOptionNode::optionId);
  return options;
}

std::vector<const GameEventModifyBase*> GameEventEntryNode::GetTimeoutPunishmentNodes() const {
  const GameEventEntryTimeoutNode* timeout = GetTimeoutNode();
  // No timeout node and a timeout node without effects both give an empty list, so
  // HasTimeoutPunishment answers false for either.
  return timeout != nullptr ? timeout->GetModifyNodes() : std::vector<const GameEventModifyBase*>{};
}

bool GameEventEntryNode::HasTimeoutPunishment() const { return !GetTimeoutPunishmentNodes().empty(); }

const std::string& GameEventEntryNode::NarrativeTextOf(const GameEventInstance* instance) const {
  return PickTelling(narrativeText, tellings, instance);
}

void GameEventEntryNode::ReadFields(GameEventNodeFields& fields) {
  fields.Read("title", title);
  fields.Read("narrativeText", narrativeText);
  fields.Read("tellings", tellings);
  fields.Read("energyCost", energyCost);
}

GAME_EVENT_NODE_CLASS(GameEventEntryNode);
GAME_EVENT_NODE_CLASS(GameEventEntryBindNode);
GAME_EVENT_NODE_CLASS(GameEventEntryTimeoutNode);
GAME_EVENT_NODE_CLASS(GameEventTriggerCheckNode);

}  // namespace qelmara
