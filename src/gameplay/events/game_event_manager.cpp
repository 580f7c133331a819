/*
 * Runs narrative events from start to finish: it picks graphs to start, fills an instance from the
 * caller's context and the graph's own data, steps it through the flow, and ends it by completion,
 * timeout or recast. New instances enter the store through Activate and leave it through Retire.
 * Conditions and effects of nodes are run inside a GameEventEvalScope for their instance. A turn
 * polls for new events at its start and ticks the countdowns of tasks at its end.
 */
#include "gameplay/events/game_event_manager.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_presenter.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

using Keys = GameEventKeys;

// Writes just the fields the context holds. An absent field is left unset rather than written as
// zero, so the trigger check and the binding can still fill that place.
void WriteContext(GameEventInstance& instance, const GameEventActivationContext& context) {
  if (context.RoleId1) instance.SetVar(Keys::RoleId1, *context.RoleId1);
  if (context.RoleId2) instance.SetVar(Keys::RoleId2, *context.RoleId2);
  if (context.RoleId3) instance.SetVar(Keys::RoleId3, *context.RoleId3);
  if (context.FamilyId1) instance.SetVar(Keys::FamilyId1, *context.FamilyId1);
  if (context.FactionId1) instance.SetVar(Keys::FactionId1, *context.FactionId1);
  if (context.BuildUnitId1) instance.SetVar(Keys::BuildUnitId1, *context.BuildUnitId1);
  if (context.Item1) instance.SetVar(Keys::Item1, &*context.Item1);
  if (context.Location1) instance.SetVar(Keys::Location1, *context.Location1);
  if (context.SixArtsReqs1) instance.SetVar(Keys::SixArtsReqs1, &*context.SixArtsReqs1);
  if (context.OptionParticipant1) instance.SetVar(Keys::OptionParticipant1, *context.OptionParticipant1);
}

constexpr const char* kRoleKeys[] = {Keys::RoleId1, Keys::RoleId2, Keys::RoleId3, Keys::RoleId4};

bool IsLiving(RoleId id) { return RoleManager::Instance().GetAliveRole(id) != nullptr; }

// The places of the instance that name someone who is not alive.
std::vector<const char*> PlacesOfTheGone(const GameEventInstance& instance) {
  std::vector<const char*> gone;
  for (const char* key : kRoleKeys) {
    const std::int64_t id = instance.GetI64(key);
    // Zero means that nobody holds the place, so an unfilled place does not count as gone.
    if (id != 0 && !IsLiving(id)) gone.push_back(key);
  }
  return gone;
}

bool IsRollNode(const GameEventFlowNodeBase* node) { return dynamic_cast<const GameEventRollNode*>(node) != nullptr; }

}  // namespace

int GameEventDefines::ResolveGuideGraphId() {
  const RoleBasic* mainRole = RoleManager::Instance().GetMyRole();
  // With no main role yet, the female guide is the default.
  return mainRole != nullptr && mainRole->isMale() ? GuideGraphId_Male : GuideGraphId_Female;
}

GameEventManager::GameEventManager() = default;

GameEventManager::~GameEventManager() = default;

void GameEventManager::GameInit() { TryActivateOpeningGuide(); }

void GameEventManager::Save(msg::GameMainData& data) { *data.mutable_game_event_module() = store_.SaveTo(); }

void GameEventManager::Load(msg::GameMainData& data) {
  // Destroys the instances that Retire kept, so no pointer to one may be used past this point. A
  // save without event data reaches the store as null.
  retired_.clear();
  store_.LoadFrom(data.has_game_event_module() ? &data.game_event_module() : nullptr);
}

// Returns null when the graph has no entry, has finished and may not repeat, is resting, or is
// refused by Activate. A running instance of the same graph does not block the start here; the
// turn polls test for that themselves.
GameEventInstance* GameEventManager::TryActivate(int graphId,
                                                 const std::optional<GameEventActivationContext>& context) {
  const GameEventGraph* graph = repository_.GetGraph(graphId);
  if (graph == nullptr || GameEventRepository::GetEntry(graph) == nullptr) return nullptr;
  if (!graph->allowRepeatTrigger && store_.IsGraphFinished(graphId)) return nullptr;
  if (IsResting(*graph)) return nullptr;
  return Activate(*graph, context);
}

GameEventInstance* GameEventManager::TryActivateAndShowUI(int graphId,
                                                          const std::optional<GameEventActivationContext>& context) {
  GameEventInstance* instance = TryActivate(graphId, context);
  if (instance != nullptr) ShowEventUI(*instance);
  return instance;
}

// Makes the same tests as TryActivate except for the rest: a start that was asked for goes ahead
// while the graph rests, and Activate then records the new start, which renews the rest.
GameEventInstance* GameEventManager::TryActivateAskedAndShowUI(int graphId, const GameEventActivationContext& context) {
  const GameEventGraph* graph = repository_.GetGraph(graphId);
  if (graph == nullptr || GameEventRepository::GetEntry(graph) == nullptr) return nullptr;
  if (!graph->allowRepeatTrigger && store_.IsGraphFinished(graphId)) return nullptr;
  GameEventInstance* instance = Activate(*graph, context);
  if (instance != nullptr) ShowEventUI(*instance);
  return instance;
}

GameEventInstance* GameEventManager::TryActivateOpeningGuide() {
  return TryActivate(GameEventDefines::ResolveGuideGraphId());
}

// Builds the instance outside the store and adds it once nothing can refuse it any more, so an
// early return uses up no id, records no turn and publishes nothing. The order matters: context
// first, so that the check and binding can read it, and the entry's effects after the instance has
// its id and its place in the store. Rest, repeats and chance are left to the callers.
GameEventInstance* GameEventManager::Activate(const GameEventGraph& graph,
                                              const std::optional<GameEventActivationContext>& context) {
  if (!store_.HasFreeInstanceId()) {
    LogError("[GameEventManager] 事件实例编号已用尽，不再触发新事件。graphId={}", graph.graphId);
    return nullptr;
  }
  const GameEventEntryNode* entry = GameEventRepository::GetEntry(&graph);
  std::unique_ptr<GameEventInstance> fresh = GameEventInstance::Create(0, graph.graphId, graph.lifecycle);
  GameEventInstance& instance = *fresh;
  // A negative countdownTurns means that the graph sets no countdown; zero is a real value and is
  // set.
  if (graph.countdownTurns >= 0) instance.SetCountdownRemaining(graph.countdownTurns);
  instance.SetTriggerTurn(CurrentTurn());
  // A commission starts unaccepted, and ShowEventUI refuses to open it until it is accepted.
  instance.SetAffairAccepted(graph.affairType != GameEventAffairType::Commission);
  if (context) WriteContext(instance, *context);
  {
    const GameEventEvalScope scope(&instance);
    const GameEventTriggerCheckNode* check = entry->GetTriggerCheckNode();
    // When the check fails, the return also frees the instance, which `fresh` still owns.
    if (check != nullptr && !check->Evaluate(&instance)) return nullptr;
    entry->WriteDataToInstance(&instance);
  }
  // What the caller named wins over what the binding found.
  if (context && context->FamilyId1) instance.SetFamilyId1(*context->FamilyId1);
  if (context && context->FactionId1) instance.SetFactionId1(*context->FactionId1);
  // Each start reads the next telling, so that a caller's story that keeps no rest is not told in the same words twice
  // running.
  if (const int tellings = entry->TellingCount(); tellings > 1) {
    // An entry with two further openings has a count of 3. With a count of 1 there is nothing to
    // rotate, so the store's record is not touched.
    instance.SetVar(GameEventKeys::Telling, std::int32_t{store_.TakeNextTelling(graph.graphId, tellings)});
  }
  instance.AssignInstanceId(store_.AllocInstanceId());
  // Ownership passes to the store, but the object itself does not move, so `instance` still refers
  // to it below and in the returned pointer.
  store_.Add(std::move(fresh));
  store_.SetLastTriggerTurn(instance.TriggerTurn());
  if (instance.IsSudden()) store_.NoteSuddenStart(instance.TriggerTurn());
  // The rest is recorded under the graph's name, not its id, so graphs that share a name rest
  // together.
  if (graph.restTurns > 0) store_.SetLastTriggerTurnOfName(graph.graphName, instance.TriggerTurn());
  {
    const GameEventEvalScope scope(&instance);
    entry->ApplyEntryBindModify();
  }
  Publish(GameEventActivatedEvent{instance.InstanceId(), instance.GraphId(), instance.Lifecycle()});
  return &instance;
}

// Tries the trigger check on a scratch instance that is never stored, so asking uses up no id,
// telling or turn. It covers the graph's own tests and the check, but not the binding or the
// supply of instance ids.
bool GameEventManager::CanActivate(int graphId, const std::optional<GameEventActivationContext>& context) {
  const GameEventGraph* graph = repository_.GetGraph(graphId);
  const GameEventEntryNode* entry = GameEventRepository::GetEntry(graph);
  if (entry == nullptr) return false;
  if (!graph->allowRepeatTrigger && store_.IsGraphFinished(graphId)) return false;
  if (IsResting(*graph)) return false;
  const std::unique_ptr<GameEventInstance> scratch = GameEventInstance::Create(0, graph->graphId, graph->lifecycle);
  if (context) WriteContext(*scratch, *context);
  const GameEventEvalScope scope(scratch.get());
  const GameEventTriggerCheckNode* check = entry->GetTriggerCheckNode();
  return check == nullptr || check->Evaluate(scratch.get());
}

bool GameEventManager::IsGraphResting(int graphId) const {
  const GameEventGraph* graph = repository_.GetGraph(graphId);
  return graph != nullptr && IsResting(*graph);
}

int GameEventManager::CountSuddenStartedThisTurn(const std::vector<int>& graphIds) const {
  const std::vector<GameEventInstance*> sudden = store_.ByLifecycle(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN);
  const int waiting = static_cast<int>(std::ranges::count_if(sudden, [&graphIds](const GameEventInstance* instance) {
    // With an empty list every sudden event of this turn counts. If three started and one has been
    // answered, two still wait here while the tally holds 3, and the larger number is returned.
    // With a list, just the waiting events of those graphs count, because the tally is not split
    // by graph.
    return instance->TriggerTurn() == CurrentTurn() &&
           (graphIds.empty() || std::ranges::find(graphIds, instance->GraphId()) != graphIds.end());
  }));
  // A story answered early in the year has left the store, and one that a rule starts later, after the player's
  // own work, must still see the year as full; a slot written before the tally counts what still waits.
  return graphIds.empty() ? std::max(waiting, store_.SuddenStartsIn(CurrentTurn())) : waiting;
}

void GameEventManager::RestGraph(int graphId) {
  const GameEventGraph* graph = repository_.GetGraph(graphId);
  if (graph == nullptr || graph->restTurns <= 0) return;
  const std::optional<int> last = store_.LastTriggerTurnOfName(graph->graphName);
  // The record moves forward only: a stored turn of 12 is kept when the current turn is 10.
  if (!last || *last < CurrentTurn()) store_.SetLastTriggerTurnOfName(graph->graphName, CurrentTurn());
}

// A graph rests for restTurns turns counted from its last recorded start: with a start in turn 10
// and a rest of 3, turns 10 to 12 are blocked and 13 is free. After that, a start of any graph
// sharing its theme blocks it for its own themeRestTurns, not the other graph's. With restTurns at
// zero or below it never rests, whatever its themeRestTurns. No record means no rest.
bool GameEventManager::IsResting(const GameEventGraph& graph) const {
  if (graph.restTurns <= 0) return false;
  const auto restsFor = [this](const std::string& graphName, int turns) {
    const std::optional<int> last = store_.LastTriggerTurnOfName(graphName);
    // Wide arithmetic: a damaged slot can hold a turn at the integer limit.
    return last && std::int64_t{CurrentTurn()} - *last < turns;
  };
  if (restsFor(graph.graphName, graph.restTurns)) return true;
  if (graph.themeRestTurns <= 0) return false;
  return std::ranges::any_of(repository_.AllGraphs(), [&](const GameEventGraph* other) {
    // Activate and RestGraph record a turn just for graphs with a positive restTurns, so a graph
    // without one leaves no mark that could hold back its theme.
    return graph.SharesThemeWith(*other) && restsFor(other->graphName, graph.themeRestTurns);
  });
}

bool GameEventManager::IsAffairMapUnlocked(const GameEventInstance& instance) const {
  const GameEventGraph* graph = repository_.GetGraph(instance.GraphId());
  // Acceptance matters for commissions alone; an instance whose graph cannot be found also counts
  // as unlocked.
  if (graph == nullptr || graph->affairType != GameEventAffairType::Commission) return true;
  return instance.AffairAccepted();
}

void GameEventManager::ShowEventUI(const GameEventInstance& instance) {
  if (!IsAffairMapUnlocked(instance)) {
    LogWarning("[GameEventManager] 委托未接取，不可打开准备界面 instanceId={}", instance.InstanceId());
    return;
  }
  switch (instance.Lifecycle()) {
    case msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK:
      if (presenter_ != nullptr) presenter_->ShowTaskPreparation(instance.InstanceId());
      return;
    case msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN:
      // Without a presenter nothing is shown and nothing is logged; the event stays active in the
      // store and can be shown later.
      if (presenter_ != nullptr) {
        presenter_->ShowSuddenEvent(instance.InstanceId(), GameEventRollJudgment::ReadParticipantIds(&instance));
      }
      return;
    default:
      LogWarning("[GameEventManager] 未配置 lifecycle={} 的 UI 映射，instanceId={}。",
                 ::GameEvent::GameEventLifecycle_Name(instance.Lifecycle()), instance.InstanceId());
  }
}

void GameEventManager::GameTurnStart() {
  // The general poll runs first, so the rests recorded by its starts already count when the main
  // role pool picks its candidates.
  PollGeneral();
  PollMainRole();
  TryActivate田产入籍();
}

// Tests each graph on its own, so several events may start in one turn. Sudden graphs of the main
// role pool are left to PollMainRole, and commissions are skipped by both polls. Since the rest is
// tested inside the loop, a start early in the list can hold back a later graph of the same theme
// or name.
void GameEventManager::PollGeneral() {
  for (const GameEventGraph* graph : repository_.AllGraphs()) {
    if (graph->lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN &&
        graph->triggerPool == GameEventTriggerPool::MainRole) {
      continue;
    }
    if (GameEventRepository::GetEntry(graph) == nullptr || graph->triggerMode != GameEventTriggerMode::AutoPoll ||
        graph->affairType == GameEventAffairType::Commission) {
      continue;
    }
    if ((!graph->allowRepeatTrigger && store_.IsGraphFinished(graph->graphId)) ||
        store_.HasActiveGraph(graph->graphId) || IsResting(*graph)) {
      continue;
    }
    if (graph->CheckTriggerProbability()) Activate(*graph, std::nullopt);
  }
}

// Starts at most one event a turn: one chance for the whole pool, then a weighted draw among the
// graphs that may start. If the drawn graph fails its trigger check in Activate, no other is
// tried.
void GameEventManager::PollMainRole() {
  if (CurrentTurn() < MainRolePoolStartTurn) return;
  if (!GameRng::ChancePermyriad(MainRolePoolTriggerProbabilityPermyriad)) return;
  std::vector<const GameEventGraph*> candidates;
  int sum = 0;
  for (const GameEventGraph* graph : repository_.AllGraphs()) {
    if (!graph->IsSuddenAutoPoll() || graph->triggerPool != GameEventTriggerPool::MainRole ||
        GameEventRepository::GetEntry(graph) == nullptr || graph->affairType == GameEventAffairType::Commission) {
      continue;
    }
    if ((!graph->allowRepeatTrigger && store_.IsGraphFinished(graph->graphId)) ||
        store_.HasActiveGraph(graph->graphId) || IsResting(*graph)) {
      continue;
    }
    const int weight = graph->GetTriggerWeightPermyriad();
    // Graphs without a positive weight stay out of the list, so they add nothing to the sum and
    // can never be drawn.
    if (weight < 1) continue;
    candidates.push_back(graph);
    sum += weight;
  }
  if (sum < 1) return;
  // Weights of 30, 50 and 20 sum to 100, so the draw lies between 0 and 99. A draw of 65 is not
  // below 30, drops to 35, and then falls below 50, which picks the second graph; draws of 30 to
  // 79 all do.
  int draw = GameRng::RangeExclusive(0, sum);
  for (const GameEventGraph* graph : candidates) {
    // Read a second time, so the weight must not change between the two loops, or the shares would
    // no longer add up to the sum.
    const int weight = graph->GetTriggerWeightPermyriad();
    if (draw < weight) {
      Activate(*graph, std::nullopt);
      return;
    }
    draw -= weight;
  }
}

void GameEventManager::TryActivate田产入籍() {
  constexpr int kGraphId = GameEventDefines::GraphId_田产入籍;
  // Tried at each turn start from turn 2, so a start refused by the trigger check is simply tried
  // again next turn. The attempts stop once the graph is active or finished.
  if (CurrentTurn() < 2 || store_.HasActiveGraph(kGraphId) || store_.IsGraphFinished(kGraphId)) return;
  TryActivate(kGraphId);
}

void GameEventManager::GameTurnEnd() {
  std::vector<GameEventInstance*> timedOut;
  for (GameEventInstance* instance : store_.ByLifecycle(msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK)) {
    if (instance->TickCountdown()) timedOut.push_back(instance);
  }
  // Handled in a second loop because HandleTimeout removes instances from the store and runs
  // effects; this way every task ticks before the first timeout takes effect.
  for (GameEventInstance* instance : timedOut) HandleTimeout(*instance);
}

// Ends a task that ran out of time: state, timeout effects, end effects, finished mark, removal,
// then the event. If the graph cannot be found, the effects are skipped but the instance is still
// marked and removed.
void GameEventManager::HandleTimeout(GameEventInstance& instance) {
  instance.SetState(msg::GameEventState::EVENT_STATE_TIMEOUT);
  const GameEventGraph* graph = repository_.GetGraph(instance.GraphId());
  if (graph != nullptr) {
    const GameEventEvalScope scope(&instance);
    if (const GameEventEntryNode* entry = GameEventRepository::GetEntry(graph)) {
      const std::string& title = entry->title.empty() ? graph->graphName : entry->title;
      // A named local, so the cause lives through the timeout effects and the brief, and is gone
      // before the end node's effects run.
      const GameEventTipCause cause(title.empty() ? "逾期未办" : "「" + title + "」逾期未办");
      const GameEventEntryTimeoutNode* timeout = entry->GetTimeoutNode();
      if (timeout != nullptr) timeout->Apply();
      // A lapsed commission costs its clan's grace while the year turns, when a tip is easily missed.
      if (timeout != nullptr && graph->affairType == GameEventAffairType::Commission && instance.FamilyId1() != 0) {
        JoyfulNewsManager::Instance().TryAddBrief(cfg::JoyfulBriefType::委托逾期,
                                                  {.familyId = instance.FamilyId1(), .extraName = title},
                                                  JoyfulNewsManager::Dedupe::None);
      }
    }
    if (const GameEventEndNode* end = GameEventRepository::GetEndNode(graph)) {
      // The flow did not lead here, but a lapsed task still gets the effects on the graph's end
      // node.
      end->Enter();
      end->ApplySideEffects();
    }
  }
  const int graphId = instance.GraphId();
  store_.MarkGraphFinished(graphId);
  Retire(instance.InstanceId());
  Publish(GameEventTimeoutEvent{graphId});
}

// Closes an event that ran its course. It runs no effects, since the flow steps have done so by
// then. An id the store does not hold is ignored, so a second call for the same event publishes
// nothing.
void GameEventManager::CompleteInstance(std::int32_t instanceId) {
  GameEventInstance* instance = store_.Get(instanceId);
  if (instance == nullptr) return;
  instance->SetState(msg::GameEventState::EVENT_STATE_COMPLETE);
  instance->SetResolved(true);
  const int graphId = instance->GraphId();
  store_.MarkGraphFinished(graphId);
  Retire(instanceId);
  Publish(GameEventResolvedEvent{graphId});
}

// Looks after waiting sudden events whose named people have died. An event that has begun, with an
// option stored or a session past choosing one, is left alone. The others run their trigger check
// again to find new people, and those that cannot be filled lapse.
void GameEventManager::RecastSuddenEvents() {
  std::vector<std::int32_t> ids;
  for (const GameEventInstance* instance : GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    const std::shared_ptr<GameEventSuddenSession>& session = instance->SuddenSession();
    const bool begun = instance->HasVar(Keys::OptionId) ||
                       (session != nullptr && session->Phase() != GameEventSuddenPhase::ChoosingOption);
    if (IsUnresolvedSudden(*instance) && !begun && !PlacesOfTheGone(*instance).empty()) {
      ids.push_back(instance->InstanceId());
    }
  }
  for (const std::int32_t id : ids) {
    // Looked up again by id, because the effects run for an earlier event in this loop may have
    // changed the store.
    GameEventInstance* instance = store_.Get(id);
    const GameEventEntryNode* entry = instance != nullptr ? repository_.GetEntry(instance->GraphId()) : nullptr;
    if (entry == nullptr) continue;
    // The check binds its own places again and leaves alone those that the caller named. The clan and branch stay
    // the ones the event was started about, as they do at its start.
    const std::vector<const char*> gone = PlacesOfTheGone(*instance);
    const bool hadFamily = instance->HasVar(Keys::FamilyId1);
    const bool hadFaction = instance->HasVar(Keys::FactionId1);
    const FamilyId family = instance->FamilyId1();
    const std::int32_t faction = instance->FactionId1();
    bool holds = false;
    if (const GameEventTriggerCheckNode* check = entry->GetTriggerCheckNode()) {
      const GameEventEvalScope scope(instance);
      holds = check->Evaluate(instance);
    }
    if (hadFamily) instance->SetFamilyId1(family);
    if (hadFaction) instance->SetFactionId1(faction);
    // The event goes on if the check holds, each place that named a dead person has a value again,
    // and no place names a dead person. The second test catches a place that was cleared and not
    // filled; the third catches a dead person whom the caller named, since the check does not
    // replace that one.
    const bool refilled = std::ranges::all_of(gone, [&](const char* key) { return instance->HasVar(key); });
    const bool callersPeopleLive = PlacesOfTheGone(*instance).empty();
    if (holds && refilled && callersPeopleLive) continue;
    LogInfo("[GameEventManager] 突发事件所涉之人已不在，事件作罢。graphId={} instanceId={}", instance->GraphId(), id);
    instance->SetState(msg::GameEventState::EVENT_STATE_TIMEOUT);
    {
      const GameEventEvalScope scope(instance);
      const GameEventEntryTimeoutNode* lapse = entry->GetTimeoutNode();
      // The timeout effects are held back while a place still names someone dead; the end node's
      // effects below run in either case.
      if (lapse != nullptr && callersPeopleLive) lapse->Apply();
      if (const GameEventEndNode* end = GameEventRepository::GetEndNode(repository_.GetGraph(instance->GraphId()))) {
        end->Enter();
        end->ApplySideEffects();
      }
    }
    const int graphId = instance->GraphId();
    store_.MarkGraphFinished(graphId);
    Retire(id);
    Publish(GameEventTimeoutEvent{graphId});
  }
}

void GameEventManager::Retire(std::int32_t instanceId) {
  // Keeps the removed object in retired_ rather than destroying it, so callers further up that
  // still hold a pointer or reference can finish with it. It lives until the next Load. An id the
  // store does not hold adds nothing.
  if (std::unique_ptr<GameEventInstance> removed = store_.Remove(instanceId)) retired_.push_back(std::move(removed));
}

void GameEventManager::CommitOption(GameEventInstance* instance, int optionId, std::span<const RoleId> participants) {
  if (instance == nullptr) return;
  instance->SetOptionId(optionId);
  GameEventRollJudgment::WriteParticipants(instance, participants);
  RoleProtocol::MarkEventParticipated(participants);
}

void GameEventManager::CommitOption(GameEventInstance* instance, const GameEventOptionNode* option,
                                    std::span<const RoleId> participants) {
  if (instance == nullptr || option == nullptr) return;
  // The option id and participants are written before the effects run, so those effects can read
  // them from the instance.
  CommitOption(instance, option->optionId, participants);
  const GameEventEvalScope scope(instance);
  option->Execute();
}

void GameEventManager::EnterFlowNode(GameEventInstance* instance, const GameEventFlowNodeBase* node) {
  if (instance == nullptr || node == nullptr) return;
  const GameEventEvalScope scope(instance);
  node->Enter();
}

void GameEventManager::ApplyFlowSideEffects(GameEventInstance* instance, const GameEventFlowNodeBase* node) {
  if (instance == nullptr || node == nullptr) return;
  const GameEventEvalScope scope(instance);
  node->ApplySideEffects();
}

// Moves on without running the node's side effects, for callers that run them through
// ApplyFlowSideEffects; ContinueFlow does both in one call.
const GameEventFlowNodeBase* GameEventManager::LeaveFlowNode(GameEventInstance* instance,
                                                             const GameEventFlowNodeBase* node) {
  if (instance == nullptr || node == nullptr) return nullptr;
  if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) {
    GameEventRollState& state = instance->RollState();
    // A dice check can be left once, and only with a result. A refusal returns null, just as a
    // node with no successor does, so the log is what tells the two apart.
    if (!state.TryFinalize(roll, state.Version())) {
      LogError("[GameEventManager] Roll 尚未完成或已离开，不能重复推进。");
      return nullptr;
    }
  }
  const GameEventEvalScope scope(instance);
  return node->GetNextNode();
}

// Runs the node's effects and returns the next node. Null can mean a null argument, a dice check,
// a page waiting for a choice, or the end of the flow.
const GameEventFlowNodeBase* GameEventManager::ContinueFlow(GameEventInstance* instance,
                                                            const GameEventFlowNodeBase* node) {
  if (instance == nullptr || node == nullptr) return nullptr;
  if (IsRollNode(node)) {
    LogError("[GameEventManager] Roll 节点请用 CommitRoll。");
    return nullptr;
  }
  const GameEventEvalScope scope(instance);
  node->ApplySideEffects();
  // The page's effects have already run here. After the pick, the caller goes on from the choice's
  // own first flow node; calling this again for the page would run the effects twice.
  if (const auto* narrative = dynamic_cast<const GameEventNarrativeNode*>(node); narrative && narrative->HasChoices()) {
    return nullptr;
  }
  return node->GetNextNode();
}

bool GameEventManager::CommitRoll(GameEventInstance* instance, const GameEventRollNode* node, std::int32_t face,
                                  std::int64_t expectedRollVersion) {
  if (instance == nullptr || node == nullptr) return false;
  // The expected version ties the face to one attempt, so a result that arrives after a reroll has
  // begun is refused instead of being counted for the new attempt.
  if (!instance->RollState().TryCommit(instance, node, expectedRollVersion, face)) {
    LogWarning("[GameEventManager] 已忽略过期、已结束或尚未进入的 Roll 提交。");
    return false;
  }
  return true;
}

bool GameEventManager::TryBuyReroll(GameEventInstance* instance, const GameEventRollNode* node,
                                    std::int64_t expectedRollVersion) {
  // A retired instance can still be reached through an old pointer, but its id no longer leads to
  // it in the store, so the comparison turns it away.
  if (instance == nullptr || !instance->IsActive() || GetInstance(instance->InstanceId()) != instance) return false;
  GameEventRollState& state = instance->RollState();
  if (!state.IsCurrent(node, expectedRollVersion) || state.IsFinalized()) return false;
  // Just a finished, failed roll can be bought again; a success stands.
  if (!state.IsCompleted() || state.LastResult().Success) return false;
  // Payment comes after the tests above, so a stale request or a repeated click costs the player
  // nothing.
  if (!ItemProtocol::TryPay(GlobalDefines::重新Roll点消耗)) return false;
  return state.TryStartAttempt(node, expectedRollVersion);
}

GameEventInstance* GameEventManager::GetInstance(std::int32_t instanceId) const { return store_.Get(instanceId); }

std::vector<GameEventInstance*> GameEventManager::GetActive(msg::GameEventLifecycle lifecycle) const {
  std::vector<GameEventInstance*> active;
  for (GameEventInstance* instance : store_.ByLifecycle(lifecycle)) {
    if (instance->IsActive()) active.push_back(instance);
  }
  return active;
}

// The shared test behind the count, the first lookup and the recast. A faulted session or a graph
// without an entry takes an event out of all three, so it is neither counted nor offered as the
// next one to show.
bool GameEventManager::IsUnresolvedSudden(const GameEventInstance& instance) const {
  if (!instance.IsSudden() || !instance.IsActive() || instance.Resolved()) return false;
  const std::shared_ptr<GameEventSuddenSession>& session = instance.SuddenSession();
  if (session != nullptr && session->Phase() == GameEventSuddenPhase::Faulted) return false;
  return repository_.GetEntry(instance.GraphId()) != nullptr;
}

int GameEventManager::CountUnresolvedSudden() const {
  int count = 0;
  for (const GameEventInstance* instance : GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (IsUnresolvedSudden(*instance)) ++count;
  }
  return count;
}

GameEventInstance* GameEventManager::GetFirstUnresolvedSudden() const {
  for (GameEventInstance* instance : GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (IsUnresolvedSudden(*instance)) return instance;
  }
  return nullptr;
}

std::vector<const GameEventOptionNode*> GameEventManager::GetOptions(int graphId) const {
  const GameEventEntryNode* entry = repository_.GetEntry(graphId);
  // A graph without an entry gives an empty list, so callers can loop over the result without a
  // test of their own.
  return entry != nullptr ? entry->GetOptionNodes() : std::vector<const GameEventOptionNode*>{};
}

}  // namespace qelmara
