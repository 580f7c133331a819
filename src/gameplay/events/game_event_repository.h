#pragma once

#include <string>
#include "messages/game_event.h"

namespace qelmara {

// Which list of open business a task graph belongs to.
enum class GameEventAffairType { Opportunity = 0, Commission = 1 };

// What the event manager and the screens read of a graph's trigger settings.
struct GameEventGraph {
  int id = 0;
  std::string graphName;
  msg::GameEventLifecycle lifecycle = msg::GameEventLifecycle::EVENT_LIFECYCLE_UNSPECIFIED;
  bool allowRepeatTrigger = false;
  GameEventAffairType affairType = GameEventAffairType::Opportunity;
  std::string affairBrief;
};

// The node a graph starts from.
struct GameEventEntryNode {
  std::string title;
};

// Every event graph, loaded once per game and looked up by id.
class GameEventRepository {
 public:
  bool IsLoaded() const;
  const GameEventGraph* GetGraph(int graphId) const;
  const GameEventEntryNode* GetEntry(int graphId) const;
};

}  // namespace qelmara
