/*
 * Implements a graph whose links are stored at both ends, as raw pointers between ports. Values
 * flow on demand: reading an input calls GetValue on the node at the other end, which may read its
 * own inputs in turn. Connect and Disconnect keep both ends in step and notify both nodes
 * afterwards.
 */
#include "gameplay/events/graph/node_graph.h"

#include <algorithm>

namespace qelmara {

std::any GraphNode::GetValue(const NodePort&) const { return {}; }

void GraphNode::OnCreateConnection(NodePort&, NodePort&) {}

void GraphNode::OnRemoveConnection(NodePort&) {}

// Inputs and outputs share one set of names and the first match wins, so an input added after an
// output of the same name can't be found by GetInputPort.
NodePort* GraphNode::GetPort(std::string_view name) const {
  for (const auto& port : ports_) {
    if (port->name() == name) return port.get();
  }
  return nullptr;
}

NodePort* GraphNode::GetInputPort(std::string_view name) const {
  NodePort* port = GetPort(name);
  return port != nullptr && port->isInput() ? port : nullptr;
}

NodePort* GraphNode::GetOutputPort(std::string_view name) const {
  NodePort* port = GetPort(name);
  return port != nullptr && port->isOutput() ? port : nullptr;
}

bool GraphNode::IsPortConnected(std::string_view name) const {
  const NodePort* port = GetPort(name);
  return port != nullptr && port->IsConnected();
}

NodePort& GraphNode::AddPort(std::string name, PortIO io, std::type_index type, PortCapacity capacity,
                             PortTypeRule typeRule) {
  // Each port is allocated separately, so its address survives growth of the list; connected ports
  // hold that address.
  ports_.push_back(std::make_unique<NodePort>(*this, std::move(name), io, type, capacity, typeRule));
  return *ports_.back();
}

// Nothing is cached, so every read evaluates the source again, and a loop of value reads would
// recurse without end.
std::any GraphNode::PullInput(std::string_view port) const {
  const NodePort* input = GetInputPort(port);
  if (input == nullptr || !input->IsConnected()) return {};
  const NodePort* source = input->FirstConnection();
  return source->node().GetValue(*source);
}

std::vector<std::any> GraphNode::PullInputs(std::string_view port) const {
  std::vector<std::any> values;
  const NodePort* input = GetInputPort(port);
  if (input == nullptr) return values;
  for (const NodePort* source : input->connections()) values.push_back(source->node().GetValue(*source));
  return values;
}

GraphNode& NodeGraph::AddNode(std::unique_ptr<GraphNode> node) {
  // The graph is set before Init runs, so Init can use graph(); a node's constructor still sees
  // null there.
  node->graph_ = this;
  nodes_.push_back(std::move(node));
  GraphNode& added = *nodes_.back();
  added.Init();
  return added;
}

bool NodeGraph::Connect(NodePort& output, NodePort& input) {
  if (!output.isOutput() || !input.isInput()) return false;
  if (&output.node() == &input.node() || output.node().graph() != input.node().graph()) return false;
  if ((output.isStrict() || input.isStrict()) && output.valueType() != input.valueType()) return false;
  if (std::ranges::find(output.connections_, &input) != output.connections_.end()) return false;
  // Old links are dropped only after every check has passed, so a refused connection leaves them
  // intact. If A feeds a single input and B is connected to it, A is unlinked first and the input
  // ends with B alone.
  if (output.isSingle()) {
    while (output.IsConnected()) Disconnect(output, *output.FirstConnection());
  }
  if (input.isSingle()) {
    while (input.IsConnected()) Disconnect(*input.FirstConnection(), input);
  }
  output.connections_.push_back(&input);
  input.connections_.push_back(&output);
  output.node().OnCreateConnection(output, input);
  input.node().OnCreateConnection(output, input);
  return true;
}

bool NodeGraph::Connect(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input) {
  NodePort* out = from.GetOutputPort(output);
  NodePort* in = to.GetInputPort(input);
  return out != nullptr && in != nullptr && Connect(*out, *in);
}

void NodeGraph::Disconnect(NodePort& a, NodePort& b) {
  const auto drop = [](std::vector<NodePort*>& list, NodePort* port) { std::erase(list, port); };
  drop(a.connections_, &b);
  drop(b.connections_, &a);
  // Both lists are already updated when the nodes hear of it, so neither callback sees the removed
  // link.
  a.node().OnRemoveConnection(a);
  b.node().OnRemoveConnection(b);
}

}  // namespace qelmara
