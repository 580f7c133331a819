#include "gameplay/events/nodes/game_event_roll_node.h"

#include "base/unbuilt.h"
#include "gameplay/events/game_event_node_fields.h"
#include "gameplay/events/game_event_node_registry.h"

namespace qelmara {

GameEventRollNode::GameEventRollNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("successOutput");
  AddOutput<GameEventEmpty>("failOutput");
}

void GameEventRollNode::Enter() const {
  WriteDataToInstance();
  Unbuilt("dice checks");
}

void GameEventRollNode::Execute() const { Unbuilt("dice checks"); }

const GameEventFlowNodeBase* GameEventRollNode::GetNextNode() const {
  Unbuilt("dice checks");
  return nullptr;
}

void GameEventRollNode::ReadFields(GameEventNodeFields& fields) {
  fields.Read("text", text);
  fields.Read("neededSixArts", neededSixArts);
}

GAME_EVENT_NODE_CLASS(GameEventRollNode);

}  // namespace qelmara
