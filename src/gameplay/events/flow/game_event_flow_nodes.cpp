/*
 * Builds the story pages, outcomes and ends that a flow passes through, with the helpers they
 * share. The constructors declare ports by name and the lookups use the same names, so a renamed
 * port must change in both places. Effects hang on "modify" and run when ApplySideEffects is
 * called; reading a node's text or listing its choices runs nothing.
 */
#include "gameplay/events/flow/game_event_flow_nodes.h"

#include <algorithm>

#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"

namespace qelmara {

std::vector<const GameEventModifyBase*> GetModifyNodesOf(const GraphNode& node) {
  return node.GetConnected<GameEventModifyBase>("modify");
}

void ExecuteModifyNodesOf(const GraphNode& node) {
  for (const GameEventModifyBase* effect : GetModifyNodesOf(node)) effect->Execute();
}

const std::string& PickTelling(const std::string& text, const std::vector<std::string>& tellings,
                               const GameEventInstance* instance) {
  // A null instance counts as telling 0, the text as written. With two further tellings, 1 gives
  // tellings[0] and 2 gives tellings[1], while 3 or a negative number falls back to the text. The
  // result refers to the strings passed in, so it must not outlive the node that owns them.
  const int telling = instance != nullptr ? instance->GetI32(GameEventKeys::Telling) : 0;
  return telling >= 1 && telling <= static_cast<int>(tellings.size()) ? tellings[telling - 1] : text;
}

GameEventNarrativeNode::GameEventNarrativeNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("modify");
  AddOutput<GameEventEmpty>("choices");
  AddOutput<GameEventEmpty>("output");
}

std::vector<const GameEventModifyBase*> GameEventNarrativeNode::GetModifyNodes() const {
  return GetModifyNodesOf(*this);
}

std::vector<const GameEventChoiceNode*> GameEventNarrativeNode::GetChoiceNodes() const {
  std::vector<const GameEventChoiceNode*> choices = GetConnected<GameEventChoiceNode>("choices");
  // The stable sort leaves choices that share an id in the order GetConnected returned them.
  std::ranges::stable_sort(choices, {}, &GameEventChoiceNode::choiceId);
  return choices;
}

bool GameEventNarrativeNode::HasChoices() const { return !GetChoiceNodes().empty(); }

void GameEventNarrativeNode::ApplySideEffects() const { ExecuteModifyNodesOf(*this); }

void GameEventNarrativeNode::ReadFields(GameEventNodeFields& fields) { fields.Read("text", text); }

GameEventResultNode::GameEventResultNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("modify");
  // One connection at most, so an outcome has a single way on.
  AddOutput<GameEventEmpty>("output", PortCapacity::Single);
}

std::vector<const GameEventModifyBase*> GameEventResultNode::GetModifyNodes() const { return GetModifyNodesOf(*this); }

void GameEventResultNode::ApplySideEffects() const { ExecuteModifyNodesOf(*this); }

const std::string& GameEventResultNode::TextOf(const GameEventInstance* instance) const {
  return PickTelling(text, tellings, instance);
}

void GameEventResultNode::ReadFields(GameEventNodeFields& fields) {
  fields.Read("title", title);
  fields.Read("text", text);
  fields.Read("tellings", tellings);
}

GameEventEndNode::GameEventEndNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("modify");
}

std::vector<const GameEventModifyBase*> GameEventEndNode::GetModifyNodes() const { return GetModifyNodesOf(*this); }

void GameEventEndNode::ApplySideEffects() const { ExecuteModifyNodesOf(*this); }

const GameEventFlowNodeBase* GameEventEndNode::GetNextNode() const { return nullptr; }

GAME_EVENT_NODE_CLASS(GameEventNarrativeNode);
GAME_EVENT_NODE_CLASS(GameEventResultNode);
GAME_EVENT_NODE_CLASS(GameEventEndNode);

}  // namespace qelmara
