#pragma once

#include <string>

namespace qelmara {

class GameEventGraph;

// Reads a graph from its text and hands it to the event manager's repository, as a load would. The graph lives to
// the end of the test; a graph with the same id replaces the one before.
const GameEventGraph& LoadGraph(const std::string& text);

}  // namespace qelmara
