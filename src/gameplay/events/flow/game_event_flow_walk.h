#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "config/enums/attr_type.h"

namespace qelmara {

class GraphNode;
class GameEventOptionNode;
class GameEventRollNode;

// Walks along the flow ports of an event graph.
class GameEventFlowWalk {
 public:
  static constexpr std::array<std::string_view, 4> FlowOutputPorts{"output", "choices", "successOutput", "failOutput"};

  // The arts those checks ask for, each once, in first-seen order.
  static std::vector<cfg::AttrType> CollectRollAttrTypes(const GameEventOptionNode* option);
  // The nearest dice check after the start, never the start itself.
  static const GameEventRollNode* FindFirstRollDownstream(const GraphNode* start);

 private:
  // The dice checks reachable from an option, in depth-first order, each once.
  static std::vector<const GameEventRollNode*> CollectRollNodes(const GameEventOptionNode* option);
  // For each flow port in order, the node at each connection; a node reached twice is listed twice.
  static std::vector<const GraphNode*> EnumerateFlowSuccessors(const GraphNode* node);
};

}  // namespace qelmara
