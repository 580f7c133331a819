/*
 * Defines the options at an event's entry and the choices under a story page, both of which lead
 * to the first flow node of their branch. An option can also carry a condition and effects, while
 * a choice has just its link and title. ReadFields fills the members by name, so those strings
 * must match the graph data.
 */
#include "gameplay/events/flow/game_event_option_nodes.h"

#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"

namespace qelmara {

GameEventOptionNode::GameEventOptionNode() {
  AddInput<GameEventEmpty>("input");
  AddInput<bool>("judgmentCondition");
  AddOutput<GameEventEmpty>("modify");
  AddOutput<GameEventEmpty>("output", PortCapacity::Single);
}

bool GameEventOptionNode::CheckJudgmentCondition() const {
  // Tested before reading the port, because an option with nothing connected is open whatever
  // value an unconnected bool input would yield.
  if (!IsPortConnected("judgmentCondition")) return true;
  return GetInputValue<bool>("judgmentCondition");
}

void GameEventOptionNode::Execute() const { ExecuteModifyNodesOf(*this); }

std::vector<const GameEventModifyBase*> GameEventOptionNode::GetModifyNodes() const { return GetModifyNodesOf(*this); }

const GameEventFlowNodeBase* GameEventOptionNode::GetFirstFlowNode() const {
  return GetFirstConnected<GameEventFlowNodeBase>("output");
}

void GameEventOptionNode::ReadFields(GameEventNodeFields& fields) {
  fields.Read("optionId", optionId);
  fields.Read("optionTitle", optionTitle);
  fields.Read("optionDesc", optionDesc);
  fields.Read("enableAd", enableAd);
  fields.Read("roleSlotCount", roleSlotCount);
}

GameEventChoiceNode::GameEventChoiceNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("output");
}

const GameEventFlowNodeBase* GameEventChoiceNode::GetFirstFlowNode() const {
  return GetFirstConnected<GameEventFlowNodeBase>("output");
}

void GameEventChoiceNode::ReadFields(GameEventNodeFields& fields) {
  fields.Read("choiceId", choiceId);
  fields.Read("optionTitle", optionTitle);
}

GAME_EVENT_NODE_CLASS(GameEventOptionNode);
GAME_EVENT_NODE_CLASS(GameEventChoiceNode);

}  // namespace qelmara
