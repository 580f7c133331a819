#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/events/game_event_values.h"
#include "messages/events/game_event.h"

namespace qelmara {

class GameEventInstance;

// Every stored instance with the event module's own variables. Walks go in store order: insertion order, except that
// a new entry takes the place of the entry removed most recently.
class GameEventInstanceStore {
 public:
  GameEventInstanceStore();
  ~GameEventInstanceStore();

  std::int32_t AllocInstanceId() { return ++nextInstanceId_; }
  // Ids are never reused, so a counter at the limit, which only a damaged slot holds, has none left.
  bool HasFreeInstanceId() const { return nextInstanceId_ < std::numeric_limits<std::int32_t>::max(); }
  void SetLastTriggerTurn(int turn);
  // The trigger turn of the latest start of a resting graph of that name, if any.
  std::optional<int> LastTriggerTurnOfName(const std::string& graphName) const;
  void SetLastTriggerTurnOfName(const std::string& graphName, int turn);
  // Every graph may start again at once.
  void ForgetTriggerTurnsOfNames();
  // The telling after the one the graph's latest instance read, of `count`, and remembers it as read.
  int TakeNextTelling(int graphId, int count);
  // Counts a sudden event's start, kept with the slot so that an answered one still fills its year.
  void NoteSuddenStart(int turn);
  // How many sudden events started in that turn, answered or not; 0 for any turn but the latest one with a start.
  int SuddenStartsIn(int turn) const;
  void ForgetSuddenStarts();

  GameEventInstance* Get(std::int32_t instanceId) const;
  std::vector<GameEventInstance*> ByLifecycle(msg::GameEventLifecycle lifecycle) const;
  bool HasActiveGraph(int graphId) const;
  GameEventInstance* GetActiveByGraph(int graphId) const;
  bool IsGraphFinished(int graphId) const;

  // Replaces an instance with the same id.
  GameEventInstance* Add(std::unique_ptr<GameEventInstance> instance);
  // Hands the instance back, so that whoever still holds it keeps reading its last state.
  std::unique_ptr<GameEventInstance> Remove(std::int32_t instanceId);
  void MarkGraphFinished(int graphId);

  void LoadFrom(const msg::GameEventModuleSnapshot* snapshot);
  msg::GameEventModuleSnapshot SaveTo() const;

 private:
  std::vector<GameEventInstance*> All() const;
  std::vector<std::unique_ptr<GameEventInstance>> slots_;
  std::vector<int> finishedGraphIds_;
  GameEventValues moduleVars_;
  std::int32_t nextInstanceId_ = 0;
};

}  // namespace qelmara
