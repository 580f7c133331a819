#pragma once

#include <string>

#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_repository.h"

namespace qelmara {

// Hands a repository, the game's own unless named, a graph built in code, as the loader hands it one read from the
// assets. Null is dropped, and a later graph of the same id replaces the earlier.
inline void PublishGraph(const GameEventGraph* graph,
                         GameEventRepository& repository = GameEventManager::Instance().repository()) {
  repository.OnGraphLoaded(graph);
}

// Reads a graph from its text and hands it to the game's repository, as a load would. The graph lives to the end of
// the process; a graph with the same id replaces the one before.
const GameEventGraph& LoadGraph(const std::string& text);

}  // namespace qelmara
