/*
 * Drives a sudden event step by step: an option is chosen, its description confirmed if it has
 * one, and then rolls and results follow until an End completes the instance. Each public step
 * checks the phase and the revision the caller last saw, checks the way ahead, and then moves on
 * through AdvanceTo. Moving on raises the revision, so a repeated or late click is refused. A
 * badly connected graph or an exception in a step ends in Fail, and no step here accepts the
 * faulted phase.
 */
#include "gameplay/events/nodes/game_event_sudden_session.h"

#include <stdexcept>

#include "base/diagnostics/log.h"
#include "base/text.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"

namespace qelmara {
namespace {

// Used in error messages; a type that is not registered falls back to the compiler's own name for
// it.
std::string NameOf(const GraphNode& node) {
  const auto typeId = GameEventNodeRegistry::GetTypeId(typeid(node));
  return typeId.has_value() ? std::string(*typeId) : std::string(typeid(node).name());
}

bool IsSuddenKind(const GraphNode& node) {
  return dynamic_cast<const GameEventRollNode*>(&node) != nullptr ||
         dynamic_cast<const GameEventResultNode*>(&node) != nullptr ||
         dynamic_cast<const GameEventEndNode*>(&node) != nullptr;
}

}  // namespace

GameEventSuddenSession::GameEventSuddenSession(GameEventInstance& instance, const GameEventEntryNode& entry)
    : instance_(&instance), manager_(&GameEventManager::Instance()), entry_(&entry) {
  options_ = entry.GetOptionNodes();
  // An entry without options still yields a session, but a faulted one in which nothing can be
  // selected.
  if (options_.empty()) Fail("入口没有选项，请连接 Option 节点。");
}

GameEventSuddenSession& GameEventSuddenSession::GetOrCreate(GameEventInstance* instance,
                                                            const GameEventEntryNode* entry) {
  if (instance == nullptr) throw std::invalid_argument("instance");
  if (entry == nullptr) throw std::invalid_argument("entry");
  // A reference to the instance's own slot, so the assignment below stores the session there.
  // Later calls return that session and do not look at the entry they are given.
  std::shared_ptr<GameEventSuddenSession>& session = instance->SuddenSession();
  if (session == nullptr) session = std::make_shared<GameEventSuddenSession>(*instance, *entry);
  return *instance->SuddenSession();
}

bool GameEventSuddenSession::IsActiveInstance() const { return instance_->IsActive(); }

bool GameEventSuddenSession::CanSelect(const GameEventOptionNode* option) const {
  if (!IsActiveInstance() || phase_ != GameEventSuddenPhase::ChoosingOption || option == nullptr) return false;
  if (std::find(options_.begin(), options_.end(), option) == options_.end()) return false;
  // A game saved after a choice meets its options again; the choice already taken is the only one left.
  if (instance_->HasVar(GameEventKeys::OptionId) && instance_->OptionId() != option->optionId) return false;
  // Has to live until the condition has been checked.
  const GameEventEvalScope scope(instance_);
  return option->CheckJudgmentCondition();
}

bool GameEventSuddenSession::SelectOption(const GameEventOptionNode* option, std::int64_t expectedRevision) {
  if (expectedRevision != revision_ || !CanSelect(option)) return false;
  const GameEventFlowNodeBase* next = nullptr;
  // The connections are checked before the option is recorded or its effects run, so a broken
  // graph faults without having charged for the choice.
  if (!TryGetSuccessor(*option, "output", next) || !ValidateTarget(next)) return false;
  BeginAdvance();
  try {
    // Its effects ran when it was first taken and were saved with the game; they are not paid again.
    const bool alreadyTaken = instance_->HasVar(GameEventKeys::OptionId);
    instance_->SetVar(GameEventKeys::OptionId, static_cast<std::int32_t>(option->optionId));
    if (!alreadyTaken) {
      const GameEventEvalScope scope(instance_);
      option->Execute();
    }
    // With no description there is nothing to confirm, so the flow goes straight on. Otherwise the
    // next node is held until ConfirmOption.
    if (IsBlank(option->optionDesc)) return AdvanceTo(next);
    currentOption_ = option;
    pendingOptionNext_ = next;
    phase_ = GameEventSuddenPhase::ConfirmingOption;
    return true;
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

bool GameEventSuddenSession::ConfirmOption(const GameEventOptionNode* option, std::int64_t expectedRevision) {
  if (!IsActiveInstance() || phase_ != GameEventSuddenPhase::ConfirmingOption || expectedRevision != revision_) {
    return false;
  }
  if (option == nullptr || option != currentOption_ || pendingOptionNext_ == nullptr) return false;
  const GameEventFlowNodeBase* next = pendingOptionNext_;
  if (!ValidateTarget(next)) return false;
  // The held option is cleared before advancing, so a second confirmation finds neither the phase
  // nor the option it needs.
  phase_ = GameEventSuddenPhase::Advancing;
  pendingOptionNext_ = nullptr;
  currentOption_ = nullptr;
  ++revision_;
  try {
    return AdvanceTo(next);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

bool GameEventSuddenSession::ConfirmResult(const GameEventResultNode* result, std::int64_t expectedRevision) {
  if (!IsActiveInstance() || phase_ != GameEventSuddenPhase::ConfirmingResult || expectedRevision != revision_) {
    return false;
  }
  if (result == nullptr || result != currentNode_) return false;
  const GameEventFlowNodeBase* next = nullptr;
  if (!TryGetSuccessor(*result, "output", next) || !ValidateTarget(next)) return false;
  BeginAdvance();
  try {
    // A result's effects are applied when it is confirmed, not when it is entered; an End has no
    // confirmation and gets them in AdvanceTo.
    manager_->ApplyFlowSideEffects(instance_, result);
    return AdvanceTo(next);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

// Two counters are checked: rollVersion ties the call to this entry of the roll, expectedRevision
// to this step of the session. The face must already be committed and not yet finalized.
bool GameEventSuddenSession::FinishRoll(const GameEventRollNode* roll, std::int64_t rollVersion,
                                        std::int64_t expectedRevision) {
  if (!IsActiveInstance() || phase_ != GameEventSuddenPhase::WaitingForRoll || expectedRevision != revision_) {
    return false;
  }
  if (roll == nullptr || roll != currentNode_) return false;
  const GameEventRollState& state = instance_->RollState();
  if (!state.IsCurrent(roll, rollVersion) || !state.IsCompleted() || state.IsFinalized()) return false;
  // Leaves the waiting phase before the manager is called, so a nested call to FinishRoll is
  // refused.
  BeginAdvance();
  try {
    const GameEventFlowNodeBase* next = manager_->LeaveFlowNode(instance_, roll);
    if (next == nullptr) return Fail("判定分支没有后续节点。");
    return AdvanceTo(next);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

// Returns false in each case, so that callers can report and refuse in one statement. The raised
// revision turns away calls prepared before the fault.
bool GameEventSuddenSession::Fail(std::string_view message) {
  error_ = std::string(message);
  phase_ = GameEventSuddenPhase::Faulted;
  ++revision_;
  LogError("[SuddenFlow] graph={}, instance={}: {}", instance_->GraphId(), instance_->InstanceId(), message);
  return false;
}

bool GameEventSuddenSession::TryGetSuccessor(const GraphNode& node, std::string_view portName,
                                             const GameEventFlowNodeBase*& next) {
  next = nullptr;
  const NodePort* port = node.GetOutputPort(portName);
  const std::string where = NameOf(node) + "." + std::string(portName);
  // Exactly one connection is allowed, since with two the way on would be ambiguous and with none
  // the event could not reach its End.
  if (port == nullptr || port->connections().size() != 1) {
    return Fail(where + " 必须连接一个后续节点；结束请连接 End。");
  }
  const NodePort* target = port->connections().front();
  const auto* flow = dynamic_cast<const GameEventFlowNodeBase*>(&target->node());
  if (flow == nullptr || flow->graph() != entry_->graph() || target->name() != "input" || !IsSuddenKind(*flow)) {
    return Fail(where + " 必须连接当前图的 Roll、Result 或 End。");
  }
  next = flow;
  return true;
}

// Looks one step past the node: both branches of a roll must be connected, whichever the face will
// choose. It goes no deeper, so a loop in the graph cannot trap it; later nodes are checked when
// the flow gets to them.
bool GameEventSuddenSession::ValidateTarget(const GameEventFlowNodeBase* node) {
  if (node == nullptr || node->graph() != entry_->graph()) return Fail("后续节点缺失或不属于当前事件图。");
  const GameEventFlowNodeBase* ignored = nullptr;
  if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) {
    return TryGetSuccessor(*roll, "successOutput", ignored) && TryGetSuccessor(*roll, "failOutput", ignored);
  }
  if (const auto* result = dynamic_cast<const GameEventResultNode*>(node)) {
    return TryGetSuccessor(*result, "output", ignored);
  }
  if (dynamic_cast<const GameEventEndNode*>(node) != nullptr) return true;
  return Fail("突发事件不支持流程节点 " + NameOf(*node) + "。");
}

bool GameEventSuddenSession::AdvanceTo(const GameEventFlowNodeBase* node) {
  if (!ValidateTarget(node)) return false;
  currentNode_ = node;
  // The node is entered before the phase changes, so the session accepts a roll or a confirmation
  // only once entering has finished.
  manager_->EnterFlowNode(instance_, node);
  if (dynamic_cast<const GameEventRollNode*>(node) != nullptr) {
    phase_ = GameEventSuddenPhase::WaitingForRoll;
  } else if (dynamic_cast<const GameEventResultNode*>(node) != nullptr) {
    phase_ = GameEventSuddenPhase::ConfirmingResult;
  } else {
    manager_->ApplyFlowSideEffects(instance_, node);
    // Set before the instance is completed, so that code run by the completion already sees a
    // finished session.
    phase_ = GameEventSuddenPhase::Completed;
    manager_->CompleteInstance(instance_->InstanceId());
  }
  return true;
}

void GameEventSuddenSession::BeginAdvance() {
  phase_ = GameEventSuddenPhase::Advancing;
  ++revision_;
}

}  // namespace qelmara
