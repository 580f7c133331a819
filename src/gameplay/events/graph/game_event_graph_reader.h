#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qelmara {

class GameEventGraph;

// Reads one event graph from the text of its file. A graph that names a missing node or port, joins ports that do
// not fit, or loops without waiting for the player is refused with the reason.
class GameEventGraphReader {
 public:
  static std::unique_ptr<GameEventGraph> Read(std::string_view text, std::string& error);

 private:
  // Refuses a loop that the runtime would follow without a player's step: value reads, owned nodes, and flow steps
  // that do not leave a flow node.
  static bool CheckCycles(const GameEventGraph& graph, std::string& error);
};

}  // namespace qelmara
