#pragma once

#include <string>
#include <vector>

#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

class GameEventChoiceNode;
class GameEventModifyBase;

// Effects on "modify" of a node, in connection order.
std::vector<const GameEventModifyBase*> GetModifyNodesOf(const GraphNode& node);
void ExecuteModifyNodesOf(const GraphNode& node);
// The text as written, or the telling the instance reads; the text as written where the node has no such telling.
const std::string& PickTelling(const std::string& text, const std::vector<std::string>& tellings,
                               const GameEventInstance* instance);

// A page of story; with choices connected the player picks one and "output" is not followed.
class GameEventNarrativeNode : public GameEventFlowNodeBase {
 public:
  GameEventNarrativeNode();

  std::vector<const GameEventModifyBase*> GetModifyNodes() const;
  // By choice id.
  std::vector<const GameEventChoiceNode*> GetChoiceNodes() const;
  bool HasChoices() const;
  void ApplySideEffects() const override;
  void ReadFields(GameEventNodeFields& fields) override;

  std::string text;
};

// An outcome shown with its heading.
class GameEventResultNode : public GameEventFlowNodeBase {
 public:
  GameEventResultNode();

  std::vector<const GameEventModifyBase*> GetModifyNodes() const;
  void ApplySideEffects() const override;
  // The text in the telling the instance reads.
  const std::string& TextOf(const GameEventInstance* instance) const;
  void ReadFields(GameEventNodeFields& fields) override;

  std::string title;
  std::string text;
  // The text of each further telling of the graph, in the order of the entry's.
  std::vector<std::string> tellings;
};

// The end of a flow; it has no way out.
class GameEventEndNode : public GameEventFlowNodeBase {
 public:
  GameEventEndNode();

  std::vector<const GameEventModifyBase*> GetModifyNodes() const;
  void ApplySideEffects() const override;
  const GameEventFlowNodeBase* GetNextNode() const override;
};

}  // namespace qelmara
