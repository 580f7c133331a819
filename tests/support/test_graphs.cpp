/*
 * Reads an event graph from text, publishes it to the game's repository and keeps it alive.
 */
#include "support/test_graphs.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_graph_reader.h"

namespace qelmara {

const GameEventGraph& LoadGraph(const std::string& text) {
  // PublishGraph passes a bare pointer, so ownership stays in this list. Nothing is removed from
  // it, and earlier references stay valid even when a graph is replaced.
  static std::vector<std::unique_ptr<GameEventGraph>> graphs;
  std::string error;
  std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(text, error);
  // Text that cannot be read throws with the reader's message before anything is published.
  if (graph == nullptr) throw std::invalid_argument(error);
  PublishGraph(graph.get());
  graphs.push_back(std::move(graph));
  return *graphs.back();
}

}  // namespace qelmara
