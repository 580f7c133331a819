/*
 * Gives event nodes their ids, their data writes and their tips. Execute of a flow node runs
 * Enter, which has the set-data nodes on its "data" port write to the instance of the current
 * scope, and then the side effects. Effect nodes replace Execute as a whole and raise tips that
 * carry the cause set by the innermost GameEventTipCause.
 */
#include "gameplay/events/graph/game_event_node_base.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/game_reset.h"
#include "base/uuid.h"
#include "core/notify/notify_manager.h"
#include "gameplay/events/flow/game_event_data_nodes.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/instances/game_event_instance.h"

namespace qelmara {

// An empty id counts as none; once generated, the id is stored, so later calls return the same
// one.
std::string GameEventNodeBase::EnsureNodeId() {
  if (!nodeId_ || nodeId_->empty()) nodeId_ = GenerateNodeId();
  return *nodeId_;
}

std::string GameEventNodeBase::GenerateNodeId() {
  std::string id = NewUuid();
  std::erase(id, '-');
  // "AB-12" ends as "ab12". The parameter is unsigned because tolower is undefined for negative
  // char values.
  std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return id;
}

const GameEventGraph* GameEventNodeBase::eventGraph() const { return dynamic_cast<const GameEventGraph*>(graph()); }

GameEventInstance* GameEventNodeBase::Instance() {
  const GameEventEvalScope* scope = GameEventEvalScope::Current();
  return scope != nullptr ? scope->Instance() : nullptr;
}

void GameEventNodeBase::ReadFields(GameEventNodeFields&) {}

GameEventFlowNodeBase::GameEventFlowNodeBase() { AddOutput<GameEventEmpty>("data"); }

void GameEventFlowNodeBase::Enter() const { WriteDataToInstance(); }

void GameEventFlowNodeBase::ApplySideEffects() const {}

void GameEventFlowNodeBase::Execute() const {
  Enter();
  ApplySideEffects();
}

// Only the first connection counts: when it leads to another kind of node the result is none, even
// if a later one leads to a flow node.
const GameEventFlowNodeBase* GameEventFlowNodeBase::GetNextNode() const {
  return GetFirstConnected<GameEventFlowNodeBase>("output");
}

void GameEventFlowNodeBase::WriteDataToInstance() const {
  GameEventInstance* instance = Instance();
  if (instance == nullptr) return;
  for (const GameEventSetDataNode* node : GetConnected<GameEventSetDataNode>("data")) node->WriteTo(instance);
}

GameEventModifyBase::GameEventModifyBase() { AddInput<GameEventEmpty>("input"); }

std::any GameEventModifyBase::GetValue(const NodePort&) const { return {}; }

std::string GameEventModifyBase::GetModifyText() const { return {}; }

void GameEventModifyBase::ReadFields(GameEventNodeFields& fields) { fields.Read("showTips", showTips); }

namespace {

std::string tipCause;
const ForgetWithGame forget([] { tipCause.clear(); });

}  // namespace

// Keeps the outer cause for the destructor to put back, so causes nest: "B" opened inside "A"
// labels tips until it ends, then "A" does again. They must therefore end in reverse order.
GameEventTipCause::GameEventTipCause(std::string cause) : previous_(std::exchange(tipCause, std::move(cause))) {}

GameEventTipCause::~GameEventTipCause() { tipCause = std::move(previous_); }

void GameEventModifyBase::TryShowModifyTips(const std::string& text) const {
  if (!showTips || text.empty()) return;
  // At once, beside the result that it belongs to: held behind the event's page it rose screens later, as if new.
  ShowTips(tipCause.empty() ? text : tipCause + "：" + text);
}

}  // namespace qelmara
