/*
 * Fills a map of event graphs through two loader callbacks: one stores each graph under its own
 * id, the other ends the load as done or failed. Graphs arrive one per call, so GetGraph may find
 * some before IsLoaded turns true. A new load first empties the map and resets both flags.
 */
#include "gameplay/events/game_event_repository.h"

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/graph/game_event_graph_assets.h"

namespace qelmara {
namespace {

// The graphs published under the label live in one folder of the assets.
constexpr char kGraphFolder[] = "Events";

template <typename T>
const T* FirstNodeOf(const GameEventGraph* graph) {
  if (graph == nullptr) return nullptr;
  for (const auto& node : graph->nodes()) {
    // The cast accepts derived classes too, and the first match in node order wins.
    if (const auto* found = dynamic_cast<const T*>(node.get())) return found;
  }
  return nullptr;
}

}  // namespace

void GameEventRepository::LoadGraphsAsync() {
  // Reset before the loader is called, so that the result of a callback that runs at once is not
  // overwritten.
  isLoaded_ = false;
  hasLoadFailed_ = false;
  graphMap_.clear();
  // Both callbacks keep a copy of this number. When a second load raises it from 1 to 2, those
  // holding 1 no longer match and leave the map and flags alone.
  const int generation = ++loadGeneration_;
  GameEventGraphAssets::LoadAllAsync(
      AssetsDir() / kGraphFolder,
      [this, generation](const GameEventGraph* graph) {
        if (generation == loadGeneration_) OnGraphLoaded(graph);
      },
      [this, generation](const GameEventAssetLoad& handle) {
        if (generation == loadGeneration_) OnCompleted(handle);
      });
}

const GameEventGraph* GameEventRepository::GetGraph(int graphId) const {
  const auto it = graphMap_.find(graphId);
  return it != graphMap_.end() ? it->second : nullptr;
}

std::vector<const GameEventGraph*> GameEventRepository::AllGraphs() const {
  std::vector<const GameEventGraph*> graphs;
  graphs.reserve(graphMap_.size());
  for (const auto& [id, graph] : graphMap_) graphs.push_back(graph);
  return graphs;
}

const GameEventEntryNode* GameEventRepository::GetEntry(const GameEventGraph* graph) {
  return FirstNodeOf<GameEventEntryNode>(graph);
}

const GameEventEndNode* GameEventRepository::GetEndNode(const GameEventGraph* graph) {
  return FirstNodeOf<GameEventEndNode>(graph);
}

void GameEventRepository::OnGraphLoaded(const GameEventGraph* graph) {
  if (graph == nullptr) return;
  graphMap_[graph->graphId] = graph;
}

void GameEventRepository::OnCompleted(const GameEventAssetLoad& handle) {
  if (handle.succeeded) {
    isLoaded_ = true;
    return;
  }
  // isLoaded_ stays false, while graphs that have already arrived remain in the map.
  hasLoadFailed_ = true;
  LogError("[EventRepository] 事件图加载失败: {}", handle.exception);
}

}  // namespace qelmara
