#pragma once

#include <string>
#include "messages/game_event.h"

namespace qelmara {

// What the event manager and the screens read of a graph's trigger settings.
struct GameEventGraph {
  int id = 0;
  msg::GameEventLifecycle lifecycle = msg::GameEventLifecycle::EVENT_LIFECYCLE_UNSPECIFIED;
  bool allowRepeatTrigger = false;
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
