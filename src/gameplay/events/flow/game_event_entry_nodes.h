#pragma once

#include <string>
#include <vector>

#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

class GameEventModifyBase;
class GameEventOptionNode;
class GameEventSetDataNode;

// Writes data into an instance when it is activated, and runs effects once it is stored.
class GameEventEntryBindNode : public GameEventNodeBase {
 public:
  GameEventEntryBindNode();

  void WriteTo(GameEventInstance* instance) const;
  void ApplyModify() const;

 private:
  std::vector<const GameEventSetDataNode*> GetSetDataNodes() const;
};

// The effects of a task that ran out of time.
class GameEventEntryTimeoutNode : public GameEventNodeBase {
 public:
  GameEventEntryTimeoutNode();

  std::vector<const GameEventModifyBase*> GetModifyNodes() const;
  void Apply() const;
};

// Decides whether an event may start: writes its data, then reads its condition.
class GameEventTriggerCheckNode : public GameEventNodeBase {
 public:
  GameEventTriggerCheckNode();

  bool Evaluate(GameEventInstance* instance) const;

 private:
  // False at the first data write that fails.
  bool WriteData(GameEventInstance* instance) const;
};

// Where a graph starts: its title and opening text, its trigger check, binding, options and timeout.
class GameEventEntryNode : public GameEventNodeBase {
 public:
  GameEventEntryNode();

  const GameEventTriggerCheckNode* GetTriggerCheckNode() const;
  const GameEventEntryTimeoutNode* GetTimeoutNode() const;
  void WriteDataToInstance(GameEventInstance* instance) const;
  void ApplyEntryBindModify() const;
  // By option id.
  std::vector<const GameEventOptionNode*> GetOptionNodes() const;
  bool HasTimeoutPunishment() const;
  // The texts as written, and one more for each telling.
  int TellingCount() const { return 1 + static_cast<int>(tellings.size()); }
  // The opening text in the telling the instance reads.
  const std::string& NarrativeTextOf(const GameEventInstance* instance) const;
  void ReadFields(GameEventNodeFields& fields) override;

  std::string title;
  std::string narrativeText;
  // Further opening texts, each the start of a telling of its own.
  std::vector<std::string> tellings;
  // Action points that confirming an option of this task costs.
  int energyCost = 0;

 private:
  const GameEventEntryBindNode* GetBindNode() const;
  std::vector<const GameEventModifyBase*> GetTimeoutPunishmentNodes() const;
};

}  // namespace qelmara
