#pragma once

#include <string>
#include <vector>

#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

class GameEventModifyBase;

// One option offered at the entry of an event.
class GameEventOptionNode : public GameEventNodeBase {
 public:
  GameEventOptionNode();

  // True while no condition is connected.
  bool CheckJudgmentCondition() const;
  // Runs the option's effects.
  void Execute() const;
  std::vector<const GameEventModifyBase*> GetModifyNodes() const;
  const GameEventFlowNodeBase* GetFirstFlowNode() const;
  void ReadFields(GameEventNodeFields& fields) override;

  int optionId = 0;
  std::string optionTitle;
  std::string optionDesc;
  // A sudden event runs the option only after a rewarded video.
  bool enableAd = false;
  // How many family members the player may send on it.
  int roleSlotCount = 0;
};

// One choice under a narrative node.
class GameEventChoiceNode : public GameEventNodeBase {
 public:
  GameEventChoiceNode();

  const GameEventFlowNodeBase* GetFirstFlowNode() const;
  void ReadFields(GameEventNodeFields& fields) override;

  int choiceId = 0;
  std::string optionTitle;
};

}  // namespace qelmara
