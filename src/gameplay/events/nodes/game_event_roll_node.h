#pragma once

#include <string>
#include <vector>

#include "gameplay/events/game_event_node_base.h"
#include "gameplay/events/game_event_port_values.h"

namespace qelmara {

// A dice check: continues on "successOutput" or "failOutput" once a face is committed.
class GameEventRollNode : public GameEventFlowNodeBase {
 public:
  GameEventRollNode();

  void Enter() const override;
  void Execute() const override;
  const GameEventFlowNodeBase* GetNextNode() const override;
  void ReadFields(GameEventNodeFields& fields) override;
  const std::vector<GameEventSixArtsReq>& GetNeededSixArts() const { return neededSixArts; }

  std::string text;
  std::vector<GameEventSixArtsReq> neededSixArts;
};

}  // namespace qelmara
