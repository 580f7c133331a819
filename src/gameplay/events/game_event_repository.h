#pragma once

#include <vector>

#include "base/ordered.h"
#include "gameplay/events/graph/game_event_graph.h"

namespace qelmara {

class GameEventEndNode;
class GameEventEntryNode;
struct GameEventAssetLoad;

// Every event graph, loaded once per game and looked up by id. The graphs belong to the asset loader.
class GameEventRepository {
 public:
  // Every event graph is published under this label.
  static constexpr char Label[] = "GameEvent";

  // Starts loading every graph; returns at once, and IsLoaded tells when the load has finished.
  void LoadGraphsAsync();
  bool IsLoaded() const { return isLoaded_; }
  // The last load ended without its graphs; loading the game cannot go on.
  bool HasLoadFailed() const { return hasLoadFailed_; }

  const GameEventGraph* GetGraph(int graphId) const;
  // In the order in which their ids were first stored.
  std::vector<const GameEventGraph*> AllGraphs() const;
  static const GameEventEntryNode* GetEntry(const GameEventGraph* graph);
  const GameEventEntryNode* GetEntry(int graphId) const { return GetEntry(GetGraph(graphId)); }
  static const GameEventEndNode* GetEndNode(const GameEventGraph* graph);
  const GameEventEndNode* GetEndNode(int graphId) const { return GetEndNode(GetGraph(graphId)); }

  // The loader's callbacks. A graph delivered later replaces one with the same id.
  void OnGraphLoaded(const GameEventGraph* graph);
  void OnCompleted(const GameEventAssetLoad& handle);

 private:
  OrderedMap<int, const GameEventGraph*> graphMap_;
  bool isLoaded_ = false;
  bool hasLoadFailed_ = false;
  // Callbacks of an earlier load that arrive late are dropped.
  int loadGeneration_ = 0;
};

}  // namespace qelmara
