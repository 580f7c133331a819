#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelmara {

class GameEventEndNode;
class GameEventEntryNode;
class GameEventFlowNodeBase;
class GameEventInstance;
class GameEventManager;
class GameEventOptionNode;
class GameEventResultNode;
class GameEventRollNode;
class GraphNode;

enum class GameEventSuddenPhase {
  ChoosingOption = 0,
  ConfirmingOption = 1,
  Advancing = 2,
  WaitingForRoll = 3,
  ConfirmingResult = 4,
  Completed = 5,
  Faulted = 6,
};

// The steps of one sudden event on its screen: an option, perhaps its description, then Roll, Result and End nodes.
// Every step names the revision it was drawn at, so that a late or repeated click is refused. Not saved: after a
// load the event starts again at its options, with what earlier steps did kept.
class GameEventSuddenSession {
 public:
  GameEventSuddenSession(GameEventInstance& instance, const GameEventEntryNode& entry);

  // The instance's session, made on first use. Throws for a missing instance or entry.
  static GameEventSuddenSession& GetOrCreate(GameEventInstance* instance, const GameEventEntryNode* entry);

  bool CanSelect(const GameEventOptionNode* option) const;
  bool SelectOption(const GameEventOptionNode* option, std::int64_t expectedRevision);
  bool ConfirmOption(const GameEventOptionNode* option, std::int64_t expectedRevision);
  bool ConfirmResult(const GameEventResultNode* result, std::int64_t expectedRevision);
  bool FinishRoll(const GameEventRollNode* roll, std::int64_t rollVersion, std::int64_t expectedRevision);

  const std::vector<const GameEventOptionNode*>& Options() const { return options_; }
  const GameEventFlowNodeBase* CurrentNode() const { return currentNode_; }
  const GameEventOptionNode* CurrentOption() const { return currentOption_; }
  GameEventSuddenPhase Phase() const { return phase_; }
  std::int64_t Revision() const { return revision_; }
  const std::optional<std::string>& Error() const { return error_; }

 private:
  bool Fail(std::string_view message);
  // The single flow node behind a port, when it is a Roll, Result or End node of this graph.
  bool TryGetSuccessor(const GraphNode& node, std::string_view portName, const GameEventFlowNodeBase*& next);
  bool ValidateTarget(const GameEventFlowNodeBase* node);
  bool AdvanceTo(const GameEventFlowNodeBase* node);
  void BeginAdvance();
  bool IsActiveInstance() const;

  GameEventInstance* instance_;
  GameEventManager* manager_;
  std::vector<const GameEventOptionNode*> options_;
  const GameEventFlowNodeBase* pendingOptionNext_ = nullptr;
  const GameEventEntryNode* entry_;
  const GameEventFlowNodeBase* currentNode_ = nullptr;
  const GameEventOptionNode* currentOption_ = nullptr;
  GameEventSuddenPhase phase_ = GameEventSuddenPhase::ChoosingOption;
  std::int64_t revision_ = 0;
  std::optional<std::string> error_;
};

}  // namespace qelmara
