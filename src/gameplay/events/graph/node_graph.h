#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace qelmara {

class GraphNode;
class NodeGraph;

enum class PortIO { Input, Output };

// How many connections a port keeps: a single port lets a new connection replace the old one.
enum class PortCapacity { Multiple, Single };

// A strict port connects only to a port of exactly its own value type.
enum class PortTypeRule { Loose, Strict };

// A named input or output of a node. Its connections are kept in the order in which they were made.
class NodePort {
 public:
  NodePort(GraphNode& node, std::string name, PortIO io, std::type_index valueType, PortCapacity capacity,
           PortTypeRule typeRule)
      : node_(&node),
        name_(std::move(name)),
        io_(io),
        valueType_(valueType),
        capacity_(capacity),
        typeRule_(typeRule) {}
  NodePort(const NodePort&) = delete;
  NodePort& operator=(const NodePort&) = delete;

  GraphNode& node() const { return *node_; }
  const std::string& name() const { return name_; }
  PortIO io() const { return io_; }
  bool isInput() const { return io_ == PortIO::Input; }
  bool isOutput() const { return io_ == PortIO::Output; }
  std::type_index valueType() const { return valueType_; }
  bool isSingle() const { return capacity_ == PortCapacity::Single; }
  bool isStrict() const { return typeRule_ == PortTypeRule::Strict; }

  // The ports at the other ends, in connection order.
  const std::vector<NodePort*>& connections() const { return connections_; }
  bool IsConnected() const { return !connections_.empty(); }
  NodePort* FirstConnection() const { return connections_.empty() ? nullptr : connections_.front(); }

 private:
  friend class NodeGraph;

  GraphNode* node_;
  std::string name_;
  PortIO io_;
  std::type_index valueType_;
  PortCapacity capacity_;
  PortTypeRule typeRule_;
  std::vector<NodePort*> connections_;
};

// A node of a graph: named ports, and values that readers pull through them on demand.
class GraphNode {
 public:
  GraphNode() = default;
  GraphNode(const GraphNode&) = delete;
  GraphNode& operator=(const GraphNode&) = delete;
  virtual ~GraphNode() = default;

  virtual void Init() {}
  // The value of an output port, pulled by the input connected to it; nothing by default.
  virtual std::any GetValue(const NodePort& port) const;
  virtual void OnCreateConnection(NodePort& from, NodePort& to);
  virtual void OnRemoveConnection(NodePort& port);

  NodeGraph* graph() const { return graph_; }
  const std::vector<std::unique_ptr<NodePort>>& ports() const { return ports_; }
  NodePort* GetPort(std::string_view name) const;
  NodePort* GetInputPort(std::string_view name) const;
  NodePort* GetOutputPort(std::string_view name) const;
  bool IsPortConnected(std::string_view name) const;

  // The raw value of the first connection of an input; nothing when it is unconnected.
  std::any GetInputAny(std::string_view port) const { return PullInput(port); }

  // The value of the first connection of an input; the fallback when it is unconnected or of another type.
  template <typename T>
  T GetInputValue(std::string_view port, T fallback = T{}) const {
    const std::any value = PullInput(port);
    const T* typed = std::any_cast<T>(&value);
    return typed != nullptr ? *typed : fallback;
  }

  // One value per connection of an input, in connection order; another type gives the type's default.
  template <typename T>
  std::vector<T> GetInputValues(std::string_view port) const {
    std::vector<T> values;
    for (const std::any& value : PullInputs(port)) {
      const T* typed = std::any_cast<T>(&value);
      values.push_back(typed != nullptr ? *typed : T{});
    }
    return values;
  }

  // The node on the first connection of a port, when it is of the class asked for.
  template <typename T>
  const T* GetFirstConnected(std::string_view port) const {
    const NodePort* own = GetPort(port);
    if (own == nullptr || !own->IsConnected()) return nullptr;
    return dynamic_cast<const T*>(&own->FirstConnection()->node());
  }

  // The nodes of the class asked for on a port, in connection order; others are skipped.
  template <typename T>
  std::vector<const T*> GetConnected(std::string_view port) const {
    std::vector<const T*> nodes;
    const NodePort* own = GetPort(port);
    if (own == nullptr) return nodes;
    for (const NodePort* other : own->connections()) {
      if (const T* node = dynamic_cast<const T*>(&other->node())) nodes.push_back(node);
    }
    return nodes;
  }

 protected:
  template <typename T>
  NodePort& AddInput(std::string name, PortCapacity capacity = PortCapacity::Multiple,
                     PortTypeRule typeRule = PortTypeRule::Loose) {
    return AddPort(std::move(name), PortIO::Input, typeid(T), capacity, typeRule);
  }
  template <typename T>
  NodePort& AddOutput(std::string name, PortCapacity capacity = PortCapacity::Multiple,
                      PortTypeRule typeRule = PortTypeRule::Loose) {
    return AddPort(std::move(name), PortIO::Output, typeid(T), capacity, typeRule);
  }

 private:
  friend class NodeGraph;

  NodePort& AddPort(std::string name, PortIO io, std::type_index type, PortCapacity capacity, PortTypeRule typeRule);
  std::any PullInput(std::string_view port) const;
  std::vector<std::any> PullInputs(std::string_view port) const;

  NodeGraph* graph_ = nullptr;
  std::vector<std::unique_ptr<NodePort>> ports_;
};

// An ordered list of nodes that owns them.
class NodeGraph {
 public:
  NodeGraph() = default;
  NodeGraph(const NodeGraph&) = delete;
  NodeGraph& operator=(const NodeGraph&) = delete;
  virtual ~NodeGraph() = default;

  const std::vector<std::unique_ptr<GraphNode>>& nodes() const { return nodes_; }
  GraphNode& AddNode(std::unique_ptr<GraphNode> node);
  template <typename T>
  T& AddNode() {
    return static_cast<T&>(AddNode(std::make_unique<T>()));
  }

  // Joins an output to an input of another node. False, changing nothing, when the directions are wrong, the ports
  // belong to one node or to another graph, a strict port meets another type, or the two are joined already.
  static bool Connect(NodePort& output, NodePort& input);
  // By port names; false also when a port does not exist.
  static bool Connect(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input = "input");

 private:
  static void Disconnect(NodePort& a, NodePort& b);
  std::vector<std::unique_ptr<GraphNode>> nodes_;
};

}  // namespace qelmara
