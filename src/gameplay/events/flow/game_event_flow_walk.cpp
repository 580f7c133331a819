/*
 * Follows the flow ports of an event graph to find the dice checks ahead of a node. Two searches
 * share one successor list, and each remembers the nodes it has seen, so loops and rejoining
 * branches come to an end. One goes depth first to gather what an option may ask for; the other
 * goes breadth first, which makes the first check it meets the nearest.
 */
#include "gameplay/events/flow/game_event_flow_walk.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_set>

#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/nodes/game_event_roll_node.h"

namespace qelmara {

std::vector<const GraphNode*> GameEventFlowWalk::EnumerateFlowSuccessors(const GraphNode* node) {
  std::vector<const GraphNode*> successors;
  if (node == nullptr) return successors;
  for (const std::string_view name : FlowOutputPorts) {
    const NodePort* port = node->GetOutputPort(name);
    // A node without this port is passed over, so one list of names serves different node types.
    if (port == nullptr) continue;
    for (const NodePort* other : port->connections()) successors.push_back(&other->node());
  }
  return successors;
}

std::vector<const GameEventRollNode*> GameEventFlowWalk::CollectRollNodes(const GameEventOptionNode* option) {
  std::vector<const GameEventRollNode*> rolls;
  if (option == nullptr) return rolls;
  std::unordered_set<const GraphNode*> seen;
  const std::function<void(const GraphNode*)> visit = [&](const GraphNode* node) {
    // The node is marked before its successors are visited; otherwise a loop in the graph would
    // recurse without end.
    if (!seen.insert(node).second) return;
    if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) rolls.push_back(roll);
    for (const GraphNode* next : EnumerateFlowSuccessors(node)) visit(next);
  };
  visit(option);
  return rolls;
}

std::vector<cfg::AttrType> GameEventFlowWalk::CollectRollAttrTypes(const GameEventOptionNode* option) {
  std::vector<cfg::AttrType> arts;
  for (const GameEventRollNode* roll : CollectRollNodes(option)) {
    for (const GameEventSixArtsReq& req : roll->GetNeededSixArts()) {
      // Checks asking for A and B, then B and C, give A, B, C.
      if (std::ranges::find(arts, req.attr) == arts.end()) arts.push_back(req.attr);
    }
  }
  return arts;
}

const GameEventRollNode* GameEventFlowWalk::FindFirstRollDownstream(const GraphNode* start) {
  if (start == nullptr) return nullptr;
  std::unordered_set<const GraphNode*> seen{start};
  std::deque<const GraphNode*> queue;
  const auto enqueueSuccessors = [&](const GraphNode* node) {
    for (const GraphNode* next : EnumerateFlowSuccessors(node)) {
      if (seen.insert(next).second) queue.push_back(next);
    }
  };
  enqueueSuccessors(start);
  while (!queue.empty()) {
    const GraphNode* node = queue.front();
    queue.pop_front();
    if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) return roll;
    enqueueSuccessors(node);
  }
  return nullptr;
}

}  // namespace qelmara
