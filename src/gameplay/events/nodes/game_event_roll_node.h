#pragma once

#include <string>
#include <vector>

#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

// A dice check: the flow goes on along the success or the fail branch. It is taken in three steps through the
// manager, enter, commit a face, leave, never at once.
class GameEventRollNode : public GameEventFlowNodeBase {
 public:
  GameEventRollNode();

  std::string text;
  std::vector<GameEventSixArtsReq> neededSixArts;

  const std::vector<GameEventSixArtsReq>& GetNeededSixArts() const { return neededSixArts; }

  void ReadFields(GameEventNodeFields& fields) override;
  void Enter() const override;
  void Execute() const override;
  // Null until this node's roll is completed.
  const GameEventFlowNodeBase* GetNextNode() const override;
};

}  // namespace qelmara
