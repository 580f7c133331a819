#pragma once

#include <optional>
#include <string>

#include "gameplay/events/graph/node_graph.h"

namespace qelmara {

class GameEventGraph;
class GameEventInstance;
class GameEventNodeFields;

// The base of every event node. Nodes are shared by every instance of their graph and keep no per-instance state:
// the instance a node works for is the one of the current evaluation scope.
class GameEventNodeBase : public GraphNode {
 public:
  // The stable id of the node within its graph, possibly empty.
  std::string NodeId() const { return nodeId_.value_or(""); }
  // Gives the node a generated id first when it has none.
  std::string EnsureNodeId();
  void AssignNodeId(std::string id) { nodeId_ = std::move(id); }

  // The event graph that holds the node, if any.
  const GameEventGraph* eventGraph() const;

  // The instance of the current evaluation scope, or none outside one.
  static GameEventInstance* Instance();

  // Reads the node's settings from its graph file; a wrong or unknown field refuses the graph.
  virtual void ReadFields(GameEventNodeFields& fields);

 private:
  // A new random id of 32 lowercase hexadecimal digits.
  static std::string GenerateNodeId();
  std::optional<std::string> nodeId_;
};

// The base of the nodes that a flow passes through (narrative, dice check, result, end) and of every effect node.
class GameEventFlowNodeBase : public GameEventNodeBase {
 public:
  GameEventFlowNodeBase();

  // Writes the data of the node into the current instance.
  virtual void Enter() const;
  virtual void ApplySideEffects() const;
  // The whole node at once: Enter, then ApplySideEffects.
  virtual void Execute() const;
  // The flow node on the first connection of "output", or none.
  virtual const GameEventFlowNodeBase* GetNextNode() const;

  void WriteDataToInstance() const;
};

// While it lives, the tips of effect nodes say why they happen: a lapsed task's penalty would otherwise come as a bare
// "司徒氏恩义 -5", with nothing to tell which neglect cost it.
class GameEventTipCause {
 public:
  explicit GameEventTipCause(std::string cause);
  GameEventTipCause(const GameEventTipCause&) = delete;
  GameEventTipCause& operator=(const GameEventTipCause&) = delete;
  ~GameEventTipCause();

 private:
  std::string previous_;
};

// The base of the effect nodes, which an owner runs through its "modify" port.
class GameEventModifyBase : public GameEventFlowNodeBase {
 public:
  GameEventModifyBase();

  std::any GetValue(const NodePort& port) const override;
  // The whole work of the effect. Bad input ends it quietly.
  void Execute() const override = 0;
  // The effect's display text; it changes nothing, and empty means nothing to show.
  virtual std::string GetModifyText() const;
  // Subclasses that have settings read these first.
  void ReadFields(GameEventNodeFields& fields) override;

  bool showTips = true;

 protected:
  void TryShowModifyTips(const std::string& text) const;
};

}  // namespace qelmara
