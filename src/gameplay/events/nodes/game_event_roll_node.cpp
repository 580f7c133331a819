/*
 * Starts a dice check and picks the branch after it, but does not roll. Entering the node fixes
 * the base and difficulty in the instance's roll state; the face is committed there from outside,
 * and only then does the node have a successor.
 */
#include "gameplay/events/nodes/game_event_roll_node.h"

#include "base/diagnostics/log.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_state.h"

namespace qelmara {

GAME_EVENT_NODE_CLASS(GameEventRollNode);

GameEventRollNode::GameEventRollNode() {
  AddInput<GameEventEmpty>("input");
  AddOutput<GameEventEmpty>("successOutput");
  AddOutput<GameEventEmpty>("failOutput");
}

void GameEventRollNode::ReadFields(GameEventNodeFields& fields) {
  GameEventFlowNodeBase::ReadFields(fields);
  // These names are the keys of the saved graph data, so renaming one here cuts it off from
  // existing graphs.
  fields.Read("text", text);
  fields.Read("neededSixArts", neededSixArts);
}

void GameEventRollNode::Enter() const {
  WriteDataToInstance();
  GameEventInstance* instance = Instance();
  if (instance == nullptr) return;
  // A sudden event sends its own first person unless someone was sent already.
  if (instance->Lifecycle() == msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN && instance->RoleId1() != 0 &&
      GameEventRollJudgment::ReadParticipantIds(instance).empty()) {
    const std::int64_t first = instance->RoleId1();
    // Must come before PreparePreview, which reads the participants back from the instance;
    // otherwise the base would be 0.
    GameEventRollJudgment::WriteParticipants(instance, std::span<const std::int64_t>(&first, 1));
  }
  instance->RollState().Begin(this, GameEventRollJudgment::PreparePreview(instance, GetNeededSixArts()));
}

void GameEventRollNode::Execute() const {
  LogError("[GameEventRollNode] 禁止同步 Execute，请使用 EnterFlowNode → CommitRoll → LeaveFlowNode。");
}

const GameEventFlowNodeBase* GameEventRollNode::GetNextNode() const {
  const GameEventInstance* instance = Instance();
  if (instance == nullptr) return nullptr;
  const GameEventRollState& state = instance->RollState();
  // The state is shared by the rolls of an instance, so a completed result may belong to another
  // node and must not choose this one's branch.
  if (state.Node() != this || !state.IsCompleted()) return nullptr;
  return GetFirstConnected<GameEventFlowNodeBase>(state.LastResult().Success ? "successOutput" : "failOutput");
}

}  // namespace qelmara
