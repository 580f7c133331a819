/*
 * Runs event graphs written as inline JSON through the game event manager and checks the results:
 * running instances, saved data, screens asked for, log lines and events raised. A graph goes from
 * the reader to the fixture, which owns and publishes it, and is then activated by hand or polled
 * at a turn start. The manager, turn counter and random generator outlive a single test, so the
 * fixture's constructor resets them before each one. Tests set the turn number and call the
 * manager's turn start and end themselves. Events raised on the way land in the fixture's vectors,
 * and screen requests in its presenter.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_presenter.h"
#include "gameplay/events/graph/game_event_graph_reader.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_graphs.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

constexpr auto kTask = msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK;
constexpr auto kSudden = msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN;

// A task whose binding names people and a clan, refused when the caller names a third person, with an option that
// leads through a page of choices to two results.
constexpr char kVisit[] = R"({
  "graphId": 30010, "countdownTurns": 2, "allowRepeatTrigger": false, "triggerMode": "ManualOnly",
  "nodes": [
    {"id": "entry", "type": "Entry", "title": "访客",
     "links": {"triggerCheck": "check", "dataBind": "bind", "options": ["stay", "leave"]}},
    {"id": "check", "type": "TriggerCheck", "links": {"condition": "noThird"}},
    {"id": "noThird", "type": "Not", "links": {"operand": "third"}},
    {"id": "third", "type": "KeyExists", "key": "RoleId3"},
    {"id": "bind", "type": "EntryBind", "links": {"data": ["role", "clan"]}},
    {"id": "role", "type": "SetData", "key": "RoleId1", "staticLong": 5},
    {"id": "clan", "type": "SetData", "key": "FamilyId1", "staticInt": 3},
    {"id": "stay", "type": "Option", "optionId": 1, "links": {"output": "talk"}},
    {"id": "leave", "type": "Option", "optionId": 2, "links": {"output": "end"}},
    {"id": "talk", "type": "Narrative", "text": "谈", "links": {"choices": ["tea", "wine"], "data": "mark"}},
    {"id": "mark", "type": "SetData", "key": "FamilyId2", "staticInt": 9},
    {"id": "tea", "type": "Choice", "choiceId": 1, "links": {"output": "calm"}},
    {"id": "wine", "type": "Choice", "choiceId": 2, "links": {"output": "merry"}},
    {"id": "calm", "type": "Result", "title": "清谈", "links": {"output": "end"}},
    {"id": "merry", "type": "Result", "title": "尽欢", "links": {"output": "end"}},
    {"id": "end", "type": "End"}
  ]
})";

// Returns null when the text is refused, with the reader's message in the failure. The check is an
// EXPECT because a gtest ASSERT can only stand in a function that returns void.
std::unique_ptr<GameEventGraph> ReadGraph(std::string text) {
  std::string error;
  std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(text, error);
  EXPECT_NE(graph, nullptr) << error;
  return graph;
}

// A graph of only an entry with one option to its end, with the settings given.
std::unique_ptr<GameEventGraph> PlainGraph(int id, std::string settings) {
  // The settings are pasted between two commas, so they must be one or more complete JSON members
  // with no comma before the first or after the last.
  return ReadGraph(R"({"graphId": )" + std::to_string(id) + ", " + settings + R"(, "nodes": [
    {"id": "entry", "type": "Entry", "links": {"options": "go"}},
    {"id": "go", "type": "Option", "links": {"output": "end"}},
    {"id": "end", "type": "End"}]})");
}

// Stands in for the event screens and notes which instance each was asked to show. The numbers are
// instance ids, not graph ids, unlike those in the fixture's event vectors.
class RecordingPresenter : public IGameEventPresenter {
 public:
  void ShowTaskPreparation(std::int32_t instanceId) override { tasks.push_back(instanceId); }
  void ShowSuddenEvent(std::int32_t instanceId, std::vector<RoleId>) override { sudden.push_back(instanceId); }
  // No screen counts as open, however many were asked for, so one request does not stand in the
  // way of the next.
  bool IsEventScreenOpen() const override { return false; }

  std::vector<int> tasks;
  std::vector<int> sudden;
};

// Gives each test a manager with no running events, turn 1 and a fixed random seed. It also
// gathers the graph ids of started, resolved and timed-out events in the order in which they were
// raised.
class GameEventManagerTest : public testing::Test {
 public:
  GameEventManagerTest() {
    // A fixed seed and state make the draws the same on each run, which the tests of the main-role
    // pool depend on.
    GameRng::Bind(3, 0);
    GameTurnManager::Instance().SetTurn(1);
    msg::GameMainData empty;
    // Loading an empty save drops what an earlier test left in the manager. Instance ids start
    // again from 1, and many tests count on that.
    events.Load(empty);
    events.SetPresenter(&presenter);
    // The handlers capture this fixture, so their subscriptions are held as members and end with
    // it.
    activated_ = EventManager::Instance().Subscribe<GameEventActivatedEvent>(
        [this](const GameEventActivatedEvent& event) { activated.push_back(event.graphId); });
    resolved_ = EventManager::Instance().Subscribe<GameEventResolvedEvent>(
        [this](const GameEventResolvedEvent& event) { resolved.push_back(event.graphId); });
    timedOut_ = EventManager::Instance().Subscribe<GameEventTimeoutEvent>(
        [this](const GameEventTimeoutEvent& event) { timedOut.push_back(event.graphId); });
  }
  // The presenter is a member of the fixture while the manager lives on, so the manager must let
  // go of the pointer before the presenter is destroyed.
  ~GameEventManagerTest() override { events.SetPresenter(nullptr); }

  // Takes ownership and publishes the raw pointer. The graph sits behind a unique_ptr, so its
  // address, and the reference returned here, stay good when the vector grows. Both end with the
  // fixture.
  const GameEventGraph& Publish(std::unique_ptr<GameEventGraph> graph) {
    graphs_.push_back(std::move(graph));
    PublishGraph(graphs_.back().get());
    return *graphs_.back();
  }

  // A value of the manager's own that its save writes.
  int SavedModuleVar(std::string_view key) {
    // Reads by way of a save, so it proves that the value is written out and not only held in
    // memory. The saved key and value pairs are copied into a value map to be read as a 32-bit
    // integer.
    msg::GameMainData root;
    events.Save(root);
    GameEventValues vars;
    for (const auto& entry : root.game_event_module().module_vars()) vars[entry.key()] = entry.value();
    return GameEventValueExtensions::GetI32(&vars, key);
  }

  // Through the bytes of a save, as a slot would.
  void SaveAndLoad() {
    // Callers fetch their instance again by id after this instead of keeping a pointer from before
    // the load, as PlayVisit does. The ASSERT leaves only this function, so after a failed parse
    // the calling test still runs on without a load.
    msg::GameMainData root;
    events.Save(root);
    msg::GameMainData read;
    ASSERT_TRUE(read.ParseFromString(root.SerializeAsString()));
    events.Load(read);
  }

  GameEventManager& events = GameEventManager::Instance();
  RecordingPresenter presenter;
  std::vector<int> activated, resolved, timedOut;

 private:
  // Declared before the subscriptions, so it is destroyed after them: members go in reverse order.
  std::vector<std::unique_ptr<GameEventGraph>> graphs_;
  Subscription activated_, resolved_, timedOut_;
};

TEST_F(GameEventManagerTest, AnActivationWritesItsContextBindingAndCountdown) {
  Publish(ReadGraph(kVisit));
  // Any turn but the fixture's 1 will do here; it shows that the instance and the module value
  // take the current turn.
  GameTurnManager::Instance().SetTurn(4);
  // Context and binding disagree on both keys, person 8 against 5 and clan 7 against 3, so the
  // values read back show which source won. The binding names no location, so that one can only
  // come from the caller.
  GameEventInstance* instance =
      events.TryActivate(30010, GameEventActivationContext{.RoleId1 = 8, .FamilyId1 = 7, .Location1 = Cell{2, 3, 0}});
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->InstanceId(), 1);
  EXPECT_EQ(instance->Lifecycle(), kTask);
  EXPECT_EQ(instance->CountdownRemaining(), 2);
  EXPECT_EQ(instance->TriggerTurn(), 4);
  EXPECT_TRUE(instance->AffairAccepted());
  // The caller's clan wins over the binding's; the binding's person wins over the caller's.
  EXPECT_EQ(instance->FamilyId1(), 7);
  EXPECT_EQ(instance->RoleId1(), 5);
  EXPECT_EQ(instance->Location1(), (Cell{2, 3, 0}));
  // This turn is kept among the manager's own values, apart from the instance's trigger turn.
  EXPECT_EQ(SavedModuleVar(GameEventKeys::LastTriggerTurn), 4);
  EXPECT_THAT(activated, ElementsAre(30010));

  // A second instance of one graph may run beside the first.
  EXPECT_EQ(events.TryActivate(30010)->InstanceId(), 2);
  // Both run although allowRepeatTrigger is false. That flag refuses a graph once it has finished,
  // as the time-out test shows, not while an instance is still running.
  EXPECT_EQ(events.GetActive(kTask).size(), 2u);
}

TEST_F(GameEventManagerTest, ARefusedTriggerCheckStoresNothingAndUsesNoId) {
  Publish(ReadGraph(kVisit));
  const GameEventActivationContext third{.RoleId3 = 12};
  // The caller's RoleId3 makes the KeyExists node true, the Not node turns that into false, and
  // the trigger check fails. Without a context the same chain passes.
  EXPECT_FALSE(events.CanActivate(30010, third));
  EXPECT_EQ(events.TryActivate(30010, third), nullptr);
  EXPECT_TRUE(events.GetActive(kTask).empty());
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(events.CanActivate(30010));
  EXPECT_TRUE(events.GetActive(kTask).empty());
  // Id 1 shows that neither the refused start nor the CanActivate calls used up a number.
  EXPECT_EQ(events.TryActivate(30010)->InstanceId(), 1);

  // No graph is published under 404. An unknown id is answered with null, false and an empty list,
  // not with a crash.
  EXPECT_EQ(events.TryActivate(404), nullptr);
  EXPECT_FALSE(events.CanActivate(404));
  EXPECT_TRUE(events.GetOptions(404).empty());
}

// Ids are never reused, and a damaged slot can hold the counter at the integer limit: no event starts, and the
// counter does not wrap round to hand out a stored id.
TEST_F(GameEventManagerTest, ACounterAtTheIntegerLimitStartsNoEvent) {
  Publish(ReadGraph(kVisit));
  msg::GameMainData root;
  root.mutable_game_event_module()->set_next_instance_id(std::numeric_limits<std::int32_t>::max());
  events.Load(root);
  // Made before the call so that it catches the line logged by the refusal.
  LogCapture log;
  EXPECT_EQ(events.TryActivate(30010), nullptr);
  EXPECT_TRUE(log.Has("事件实例编号已用尽"));
  EXPECT_TRUE(events.GetActive(kTask).empty());
  EXPECT_TRUE(activated.empty());
  msg::GameMainData saved;
  events.Save(saved);
  // The refused start leaves the counter at the limit, so a later save and load would meet the
  // same refusal.
  EXPECT_EQ(saved.game_event_module().next_instance_id(), std::numeric_limits<std::int32_t>::max());
}

// Four countdowns run side by side: 1 turn, 3 turns, 0, and none given. The first lapses at the
// first turn end and the second at the third, while the other two do not lapse in eight turn ends.
TEST_F(GameEventManagerTest, TasksTimeOutWhenTheirCountdownRunsOut) {
  Publish(PlainGraph(30020, R"("countdownTurns": 1, "allowRepeatTrigger": false, "triggerMode": "ManualOnly")"));
  Publish(PlainGraph(30021, R"("countdownTurns": 3, "triggerMode": "ManualOnly")"));
  Publish(PlainGraph(30022, R"("countdownTurns": 0, "triggerMode": "ManualOnly")"));
  Publish(PlainGraph(30023, R"("triggerMode": "ManualOnly")"));
  const int soon = events.TryActivate(30020)->InstanceId();
  events.TryActivate(30021);
  events.TryActivate(30022);
  events.TryActivate(30023);
  // Instance 4 is graph 30023, the fourth one started. With no countdownTurns in its graph the key
  // is left out altogether, while a countdown of 0 is written in graph 30022 and still does not
  // lapse.
  EXPECT_FALSE(events.GetInstance(4)->HasVar(GameEventKeys::Countdown));

  events.GameTurnEnd();
  EXPECT_THAT(timedOut, ElementsAre(30020));
  EXPECT_EQ(events.GetInstance(soon), nullptr);
  // A time-out finishes a graph just as a completion does, which is why allowRepeatTrigger false
  // refuses it from now on.
  EXPECT_TRUE(events.IsGraphFinished(30020));
  // Finished and not to repeat.
  EXPECT_EQ(events.TryActivate(30020), nullptr);
  events.GameTurnEnd();
  events.GameTurnEnd();
  EXPECT_THAT(timedOut, ElementsAre(30020, 30021));
  // Five more turn ends would show a late lapse of the 0 countdown or of the missing one, or a
  // second time-out of a task already gone.
  for (int turn = 0; turn < 5; ++turn) events.GameTurnEnd();
  EXPECT_THAT(timedOut, ElementsAre(30020, 30021));
  // A lapse raises the time-out event only, so a listener for resolved events does not hear of it.
  EXPECT_TRUE(resolved.empty());
}

// A lapsed task's penalty says which neglect cost it, where the change is told.
TEST_F(GameEventManagerTest, ALapsedTasksPenaltyTipNamesTheTask) {
  // Has to exist before the turn ends, since the tip is given during the time-out.
  const NotifyRecorder notices;
  Publish(ReadGraph(R"({
    "graphId": 30024, "countdownTurns": 1, "triggerMode": "ManualOnly",
    "nodes": [
      {"id": "entry", "type": "Entry", "title": "催租", "links": {"options": "go", "timeoutPunishment": "overdue"}},
      {"id": "go", "type": "Option", "links": {"output": "end"}},
      {"id": "overdue", "type": "EntryTimeout", "links": {"modify": "fine"}},
      {"id": "fine", "type": "ModifyItem", "itemId": 1, "count": -50},
      {"id": "end", "type": "End"}]})"));
  ASSERT_NE(events.TryActivate(30024), nullptr);
  events.GameTurnEnd();
  ASSERT_THAT(timedOut, ElementsAre(30024));
  // Calling back() on an empty vector is undefined, so the test must stop here if no tip came.
  ASSERT_FALSE(notices.tips.empty());
  // Only the opening is compared. The words after it, which tell of the item change, may vary
  // without breaking the test.
  EXPECT_TRUE(notices.tips.back().starts_with("「催租」逾期未办：")) << notices.tips.back();
}

// A commission's lapse costs its clan's grace while the year turns, so the year's news names the clan and the task;
// an opportunity's lapse is the player's own loss and its tip is enough.
TEST_F(GameEventManagerTest, ALapsedCommissionIsToldInTheNewsWithItsClan) {
  // The two graphs differ only in id and affair type, so a difference in the news can come only
  // from the affair type.
  for (const auto& [graphId, kind] : {std::pair{30025, "Commission"}, std::pair{30026, "Opportunity"}}) {
    // The text is a fmt pattern: doubled braces come out as single JSON braces, and only the two
    // plain pairs are filled, with the graph id and the affair type.
    Publish(ReadGraph(fmt::format(R"({{
      "graphId": {}, "countdownTurns": 1, "triggerMode": "ManualOnly", "affairType": "{}",
      "nodes": [
        {{"id": "entry", "type": "Entry", "title": "护货", "links": {{"options": "go", "timeoutPunishment": "overdue"}}}},
        {{"id": "go", "type": "Option", "links": {{"output": "end"}}}},
        {{"id": "overdue", "type": "EntryTimeout", "links": {{"modify": "fine"}}}},
        {{"id": "fine", "type": "ModifyItem", "itemId": 1, "count": -50}},
        {{"id": "end", "type": "End"}}]}})",
                                  graphId, kind)));
    GameEventActivationContext context;
    context.FamilyId1 = 77;
    ASSERT_NE(events.TryActivate(graphId, context), nullptr);
  }
  events.GameTurnEnd();
  ASSERT_THAT(timedOut, ElementsAre(30025, 30026));
  const auto& briefs = JoyfulNewsManager::Instance().briefEntryList();
  // Two tasks lapsed but one brief was written, so the opportunity left none. The clan in the
  // brief is the 77 from the activation context and its extra name is the entry's title.
  ASSERT_EQ(briefs.size(), 1);
  EXPECT_EQ(briefs[0].type(), static_cast<int>(cfg::JoyfulBriefType::委托逾期));
  EXPECT_EQ(briefs[0].family_id(), 77);
  EXPECT_EQ(briefs[0].extra_name(), "护货");
}

// Of the first four graphs only 30030 starts in turn 1. 30031 has the probability Never, 30032 is
// a commission, which this poll leaves alone even at Always, and 30033 belongs to the main-role
// pool, which is not drawn in the first two turns.
TEST_F(GameEventManagerTest, TheTurnStartPollsRollEachGraphAndStartTheLandRegistrationOnce) {
  Publish(PlainGraph(30030, R"("triggerProbability": "Always")"));
  Publish(PlainGraph(30031, R"("triggerProbability": "Never")"));
  Publish(PlainGraph(30032, R"("triggerProbability": "Always", "affairType": "Commission")"));
  Publish(PlainGraph(30033, R"("lifecycle": "Sudden", "triggerPool": "MainRole", "triggerProbability": "Always")"));
  // This graph is ManualOnly, so the ordinary poll passes over it; the manager starts it by its
  // fixed id in turn 2. That id is the 21015 expected below.
  Publish(PlainGraph(GameEventDefines::GraphId_田产入籍,
                     R"("triggerMode": "ManualOnly", "countdownTurns": 1, "allowRepeatTrigger": true)"));

  events.GameTurnStart();
  EXPECT_THAT(activated, ElementsAre(30030));
  // Already running: not polled again.
  events.GameTurnStart();
  EXPECT_THAT(activated, ElementsAre(30030));

  GameTurnManager::Instance().SetTurn(2);
  // An unchanged generator state proves more than a missing event would: a pool roll that was made
  // and failed would also start nothing, but it would move the state.
  const std::uint64_t before = GameRng::Capture().state;
  events.GameTurnStart();
  EXPECT_THAT(activated, ElementsAre(30030, 21015));
  EXPECT_EQ(GameRng::Capture().state, before) << "turn 2 draws for no main-role poll";
  // The countdown of 1 lapses here, so no running instance is left. The turn is still 2 and the
  // graph may repeat, so only the rule that it starts once can hold it back at the next turn
  // start.
  events.GameTurnEnd();
  EXPECT_THAT(timedOut, ElementsAre(21015));
  events.GameTurnStart();
  EXPECT_THAT(activated, ElementsAre(30030, 21015)) << "the land registration starts once, whatever its repeat flag";
}

// The weights are 1000 and 500, so the draw runs from 0 to 1499: a draw of 999 takes 30040 and one
// of 1000 takes 30041. Never adds no weight, and the ManualOnly graph stays out of the pool
// although it names it.
TEST_F(GameEventManagerTest, TheMainRolePoolDrawsOneGraphByWeight) {
  Publish(PlainGraph(30040, R"("lifecycle": "Sudden", "triggerPool": "MainRole", "triggerProbability": "Thousand")"));
  Publish(
      PlainGraph(30041, R"("lifecycle": "Sudden", "triggerPool": "MainRole", "triggerProbability": "FiveHundred")"));
  Publish(PlainGraph(30042, R"("lifecycle": "Sudden", "triggerPool": "MainRole", "triggerProbability": "Never")"));
  Publish(PlainGraph(30043, R"("lifecycle": "Sudden", "triggerPool": "MainRole", "triggerMode": "ManualOnly")"));
  // The pool is polled in this turn; turn 2 would make no draw at all.
  GameTurnManager::Instance().SetTurn(3);
  // Find the draws that the poll will make, then check that it makes them.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // The test makes the poll's draws itself and then winds the generator back, so the poll must
    // meet the same numbers. This holds only while the poll makes the same calls in the same order
    // with the same bounds: first the chance, then the weight, which is drawn only if the chance
    // came up.
    const GameRng::Captured start = GameRng::Capture();
    const bool runs = GameRng::ChancePermyriad(GameEventManager::MainRolePoolTriggerProbabilityPermyriad);
    const int draw = runs ? GameRng::RangeExclusive(0, 1500) : -1;
    // Without this rewind the poll would go on from the state after the test's own draws and pick
    // by other numbers.
    GameRng::Bind(start.worldSeed, start.state);
    activated.clear();
    events.GameTurnStart();
    if (!runs) {
      EXPECT_TRUE(activated.empty());
    } else {
      EXPECT_THAT(activated, ElementsAre(draw < 1000 ? 30040 : 30041));
      // Clears the field so that the next attempt starts with no sudden event running.
      events.CompleteInstance(events.GetActive(kSudden).front()->InstanceId());
    }
  }
}

// Two variants of one event share a rest; a graph without one, of another name, does not wait.
TEST_F(GameEventManagerTest, AGraphRestsForItsYearsAfterItOrAVariantOfItsNameStarted) {
  constexpr char kFound[] =
      R"("graphName": "拾遗", "lifecycle": "Sudden", "triggerMode": "ManualOnly", "restTurns": 5)";
  Publish(PlainGraph(30050, kFound));
  Publish(PlainGraph(30051, kFound));
  Publish(PlainGraph(30052, R"("graphName": "路遇", "lifecycle": "Sudden", "triggerMode": "ManualOnly")"));
  GameTurnManager::Instance().SetTurn(10);
  ASSERT_NE(events.TryActivate(30050), nullptr);
  events.CompleteInstance(events.GetActive(kSudden).front()->InstanceId());
  // The checks below read the state after a load, so the start turn that a rest is counted from
  // must be in the save.
  SaveAndLoad();

  // The start was in turn 10 and the rest is 5 turns. Turn 14 is 4 turns on and still rests; turn
  // 15 is 5 turns on and is free.
  const struct {
    int turn;
    bool rests;
  } cases[] = {{10, true}, {14, true}, {15, false}};
  for (const auto& [turn, rests] : cases) {
    GameTurnManager::Instance().SetTurn(turn);
    for (const int id : {30050, 30051}) {
      EXPECT_EQ(events.CanActivate(id, std::nullopt), !rests) << id << " in turn " << turn;
    }
    EXPECT_TRUE(events.CanActivate(30052, std::nullopt)) << "no rest of its own";
  }
  GameTurnManager::Instance().SetTurn(14);
  // The rest binds the start itself and not only the question whether one is possible. Graph 30051
  // has not started at all; it waits because 30050 bears the same name.
  EXPECT_EQ(events.TryActivate(30051), nullptr);
}

// Stories of one theme under other names wait on each other for the theme's shorter rest, each on its own for its
// own; a story of another theme, or with no theme, does not wait.
TEST_F(GameEventManagerTest, StoriesOfOneThemeRestTogetherForTheThemesYears) {
  // Shared settings for two stories that differ only in name, to be joined after a graphName
  // member.
  constexpr char kCure[] = R"("lifecycle": "Sudden", "triggerMode": "ManualOnly", "restTurns": 10,
                              "theme": "求药", "themeRestTurns": 3)";
  Publish(PlainGraph(30070, std::string(R"("graphName": "郎中", )") + kCure));
  Publish(PlainGraph(30071, std::string(R"("graphName": "施药", )") + kCure));
  Publish(PlainGraph(30072, R"("graphName": "渡船", "lifecycle": "Sudden", "triggerMode": "ManualOnly",
                               "restTurns": 10, "theme": "舟船", "themeRestTurns": 3)"));
  Publish(PlainGraph(30073, R"("graphName": "闲话", "lifecycle": "Sudden", "triggerMode": "ManualOnly",
                               "restTurns": 10)"));
  GameTurnManager::Instance().SetTurn(10);
  ASSERT_NE(events.TryActivate(30070), nullptr);
  events.CompleteInstance(events.GetActive(kSudden).front()->InstanceId());
  SaveAndLoad();

  // Graph 30070 started in turn 10. Its theme rests 3 turns, so 30071 is free from turn 13; its
  // own rest of 10 turns holds it until turn 20. Turns 12 and 13 stand on either side of the first
  // limit.
  const struct {
    int turn;
    bool mateRests;
    bool ownRests;
  } cases[] = {{10, true, true}, {12, true, true}, {13, false, true}, {20, false, false}};
  for (const auto& [turn, mateRests, ownRests] : cases) {
    GameTurnManager::Instance().SetTurn(turn);
    // Graph 30071 has not started, so its own rest of 10 turns does not count and only the theme
    // can hold it.
    EXPECT_EQ(events.CanActivate(30071, std::nullopt), !mateRests) << "turn " << turn;
    EXPECT_EQ(events.CanActivate(30070, std::nullopt), !ownRests) << "turn " << turn;
    EXPECT_TRUE(events.CanActivate(30072, std::nullopt)) << "another theme, turn " << turn;
    EXPECT_TRUE(events.CanActivate(30073, std::nullopt)) << "no theme, turn " << turn;
  }
}

// A story of two shapes (soup for the hungry, met by a member out in the world) waits on the stories of either, and
// they on it; a story of neither does not wait.
TEST_F(GameEventManagerTest, AStoryOfTwoThemesRestsWithTheStoriesOfEither) {
  constexpr char kRests[] =
      R"("lifecycle": "Sudden", "triggerMode": "ManualOnly", "restTurns": 10, "themeRestTurns": 3)";
  constexpr int kBoth = 30075;
  constexpr int kSoup = 30076;
  constexpr int kStranger = 30077;
  constexpr int kBoat = 30078;
  // The theme may be a single string or, as here, a list, and the story then belongs to each theme
  // in it.
  Publish(PlainGraph(kBoth, std::string(R"("graphName": "城外施粥", "theme": ["赈济", "急难"], )") + kRests));
  Publish(PlainGraph(kSoup, std::string(R"("graphName": "荒年施粥", "theme": "赈济", )") + kRests));
  Publish(PlainGraph(kStranger, std::string(R"("graphName": "两村争泉", "theme": "急难", )") + kRests));
  Publish(PlainGraph(kBoat, std::string(R"("graphName": "渡船", "theme": "舟船", )") + kRests));
  // Starts a story and completes it at once. The ASSERT inside leaves only the lambda, so the test
  // goes on after a failed start.
  const auto play = [this](int graphId) {
    ASSERT_NE(events.TryActivate(graphId), nullptr) << graphId;
    events.CompleteInstance(events.GetActive(kSudden).front()->InstanceId());
  };
  GameTurnManager::Instance().SetTurn(10);
  play(kSoup);
  EXPECT_FALSE(events.CanActivate(kBoth, std::nullopt));
  // The soup and the stranger share no theme. The story of both themes does not pass a rest on
  // from one to the other, because it has not started itself.
  EXPECT_TRUE(events.CanActivate(kStranger, std::nullopt));
  // Ten turns on, both the soup's own rest of 10 and its theme's rest of 3 are over, so what is
  // refused now is due to the stranger alone. The step to turn 30 does the same for the last
  // start.
  GameTurnManager::Instance().SetTurn(20);
  play(kStranger);
  EXPECT_FALSE(events.CanActivate(kBoth, std::nullopt));
  EXPECT_TRUE(events.CanActivate(kSoup, std::nullopt));
  GameTurnManager::Instance().SetTurn(30);
  play(kBoth);
  EXPECT_FALSE(events.CanActivate(kSoup, std::nullopt));
  EXPECT_FALSE(events.CanActivate(kStranger, std::nullopt));
  EXPECT_TRUE(events.CanActivate(kBoat, std::nullopt));
}

TEST_F(GameEventManagerTest, AThemesRestNeedsAThemeAndARestOfItsOwn) {
  // Each setting leaves out one of the two things that themeRestTurns needs: the first has no
  // theme, the second no restTurns.
  for (const char* settings : {R"("graphName": "甲", "restTurns": 10, "themeRestTurns": 3)",
                               R"("graphName": "甲", "theme": "求药", "themeRestTurns": 3)"}) {
    std::string error;
    // Calls the reader directly because a refusal is the expected outcome here, and ReadGraph
    // would count it as a failure.
    const std::unique_ptr<GameEventGraph> graph =
        GameEventGraphReader::Read(std::string(R"({"graphId": 30074, "lifecycle": "Sudden", )") + settings +
                                       R"(, "nodes": [{"id": "entry", "type": "Entry", "links": {"options": "go"}},
             {"id": "go", "type": "Option", "links": {"output": "end"}}, {"id": "end", "type": "End"}]})",
                                   error);
    EXPECT_EQ(graph, nullptr) << settings;
    // The message must name the setting at fault, so that whoever writes the graph can find it.
    EXPECT_THAT(error, testing::HasSubstr("themeRestTurns")) << settings;
  }
}

// A story that a caller starts again and again reads its tellings in turn, across a save, its result in the same
// telling as its opening; a result written without that telling keeps its own words.
TEST_F(GameEventManagerTest, EachStartOfAStoryReadsTheNextOfItsTellings) {
  Publish(ReadGraph(R"({"graphId": 30053, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
    {"id": "entry", "type": "Entry", "narrativeText": "甲", "tellings": ["乙", "丙"], "links": {"options": "go"}},
    {"id": "go", "type": "Option", "links": {"output": "told"}},
    {"id": "told", "type": "Result", "text": "甲终", "tellings": ["乙终"], "links": {"output": "end"}},
    {"id": "end", "type": "End"}]})"));
  // Nodes belong to the published graph, which the fixture keeps, so these references stay good
  // through the loads in the loop, unlike instances.
  const GameEventEntryNode& entry = *events.repository().GetEntry(30053);
  const auto& told = *dynamic_cast<const GameEventResultNode*>(entry.GetOptionNodes().front()->GetFirstFlowNode());
  std::vector<std::string> openings, endings;
  // The opening has three tellings, its own text and two more, so four starts are the fewest that
  // show the turn coming round to the first again.
  for (int start = 0; start < 4; ++start) {
    const GameEventInstance* instance = events.TryActivate(30053);
    ASSERT_NE(instance, nullptr);
    openings.push_back(entry.NarrativeTextOf(instance));
    endings.push_back(told.TextOf(instance));
    events.CompleteInstance(instance->InstanceId());
    SaveAndLoad();
  }
  EXPECT_THAT(openings, testing::ElementsAre("甲", "乙", "丙", "甲"));
  // The result has only two tellings. The third start reads the opening's third, for which the
  // result has none, so it falls back to its first text; the fourth start is back at the first
  // telling anyway.
  EXPECT_THAT(endings, testing::ElementsAre("甲终", "乙终", "甲终", "甲终"));
  // With no instance there is no start to count, and the first telling is read.
  EXPECT_EQ(entry.NarrativeTextOf(nullptr), "甲");
}

// A resting graph is no candidate, so the draw goes to the others and the year is not lost.
TEST_F(GameEventManagerTest, TheMainRolePoolLeavesARestingGraphOutOfTheDraw) {
  Publish(PlainGraph(30060, R"("graphName": "甲", "lifecycle": "Sudden", "triggerPool": "MainRole",
                               "triggerProbability": "Thousand", "restTurns": 10)"));
  Publish(PlainGraph(30061, R"("graphName": "乙", "lifecycle": "Sudden", "triggerPool": "MainRole",
                               "triggerProbability": "Thousand", "restTurns": 10)"));
  GameTurnManager::Instance().SetTurn(3);
  std::vector<int> started;
  // Six turns, 3 to 8, all lie within the rest of 10 turns, so neither graph can become free a
  // second time.
  for (int turn = 3; turn < 9; ++turn) {
    GameTurnManager::Instance().SetTurn(turn);
    activated.clear();
    events.GameTurnStart();
    for (const GameEventInstance* sudden : events.GetActive(kSudden)) events.CompleteInstance(sudden->InstanceId());
    started.insert(started.end(), activated.begin(), activated.end());
  }
  // Within ten years each may come once at most.
  EXPECT_LE(std::ranges::count(started, 30060), 1);
  EXPECT_LE(std::ranges::count(started, 30061), 1);
  // The pool's chance may fail in a turn, so the test asks for at least one start in the six turns
  // and not for both graphs.
  EXPECT_FALSE(started.empty());
}

TEST_F(GameEventManagerTest, AWalkThroughChoicesEndsInACompletedInstance) {
  const GameEventGraph& graph = Publish(ReadGraph(kVisit));
  GameEventInstance* instance = events.TryActivate(30010);
  const std::vector<const GameEventOptionNode*> options = events.GetOptions(30010);
  ASSERT_EQ(options.size(), 2u);
  const std::vector<RoleId> participants{41};
  events.CommitOption(instance, options[0], participants);
  EXPECT_EQ(instance->OptionId(), 1);

  const auto* talk = dynamic_cast<const GameEventNarrativeNode*>(options[0]->GetFirstFlowNode());
  ASSERT_NE(talk, nullptr);
  // Entering the page runs its linked data node, and that is what writes clan 9 to FamilyId2.
  events.EnterFlowNode(instance, talk);
  EXPECT_EQ(instance->FamilyId2(), 9);
  EXPECT_EQ(events.ContinueFlow(instance, talk), nullptr) << "a page with choices waits for one";
  const GameEventChoiceNode* wine = talk->GetChoiceNodes().at(1);
  // The key is built from the page's node id, so each page keeps its own choice. The value is the
  // choiceId, here 2, and not the position in the list, which is 1.
  instance->SetVar(GameEventKeys::ChoiceSelectedKey(talk->NodeId()), std::int32_t{wine->choiceId});

  const GameEventFlowNodeBase* merry = wine->GetFirstFlowNode();
  events.EnterFlowNode(instance, merry);
  const GameEventFlowNodeBase* end = events.ContinueFlow(instance, merry);
  // The result page has no choices, so the flow goes on at once and reaches the graph's one end
  // node.
  ASSERT_EQ(end, GameEventRepository::GetEndNode(&graph));
  events.EnterFlowNode(instance, end);
  events.ApplyFlowSideEffects(instance, end);
  // Nothing follows the end node. Leaving it does not complete the instance; that takes the
  // separate call below.
  EXPECT_EQ(events.LeaveFlowNode(instance, end), nullptr);
  // Kept so that the checks after completion can ask the manager by id.
  const int id = instance->InstanceId();
  events.CompleteInstance(id);

  EXPECT_THAT(resolved, ElementsAre(30010));
  EXPECT_EQ(events.GetInstance(id), nullptr);
  // Whoever still holds it reads its last state.
  EXPECT_EQ(instance->ToSnapshot().state(), msg::GameEventState::EVENT_STATE_COMPLETE);
  EXPECT_TRUE(instance->Resolved());
  EXPECT_TRUE(events.IsGraphFinished(30010));
  EXPECT_EQ(events.TryActivate(30010), nullptr);
  // The manager no longer knows this id, so a second completion does nothing and the resolved
  // event is not raised twice.
  events.CompleteInstance(id);
  EXPECT_THAT(resolved, ElementsAre(30010));
}

// Plays the first option and the second choice of the visit, saving and loading at every waiting point when asked.
std::string PlayVisit(GameEventManagerTest& test, bool reloadAtEveryWait) {
  GameEventManager& events = test.events;
  const std::int32_t id = events.TryActivate(30010)->InstanceId();
  // Looks the instance up by id each time, because after a load the earlier pointer no longer
  // stands for the manager's instance. Without a reload it simply finds the same one again.
  const auto resume = [&] {
    if (reloadAtEveryWait) test.SaveAndLoad();
    return events.GetInstance(id);
  };
  GameEventInstance* instance = resume();
  const GameEventOptionNode* stay = events.GetOptions(30010).at(0);
  events.CommitOption(instance, stay, std::vector<RoleId>{});
  const auto* talk = dynamic_cast<const GameEventNarrativeNode*>(stay->GetFirstFlowNode());
  events.EnterFlowNode(instance, talk);
  instance = resume();
  EXPECT_EQ(events.ContinueFlow(instance, talk), nullptr);
  const GameEventChoiceNode* wine = talk->GetChoiceNodes().at(1);
  instance->SetVar(GameEventKeys::ChoiceSelectedKey(talk->NodeId()), std::int32_t{wine->choiceId});
  // The choice is stored but not yet followed, so with reloads on it must come back from the save.
  instance = resume();
  const GameEventFlowNodeBase* merry = wine->GetFirstFlowNode();
  events.EnterFlowNode(instance, merry);
  instance = resume();
  const GameEventFlowNodeBase* end = events.ContinueFlow(instance, merry);
  events.EnterFlowNode(instance, end);
  events.ApplyFlowSideEffects(instance, end);
  events.CompleteInstance(id);
  msg::GameMainData root;
  events.Save(root);
  // The pointer is still readable after the completion. Joining the instance's last state to the
  // saved module lets one comparison cover both what the event ended with and what the manager
  // kept.
  return instance->ToSnapshot().DebugString() + root.game_event_module().DebugString();
}

TEST_F(GameEventManagerTest, ASaveAndLoadAtEveryWaitingPointChangesNothing) {
  Publish(ReadGraph(kVisit));
  const std::string straight = PlayVisit(*this, false);
  msg::GameMainData empty;
  // The first visit finished a graph that may not repeat and used id 1. Without this reset the
  // second visit could not start, and its ids would differ.
  events.Load(empty);
  const std::string reloaded = PlayVisit(*this, true);
  EXPECT_EQ(reloaded, straight);
  // Makes sure that the compared text holds the player's choice; two texts that both lacked it
  // would also be equal.
  EXPECT_THAT(straight, testing::HasSubstr("choiceSelected_talk"));
  EXPECT_THAT(resolved, ElementsAre(30010, 30010));
}

TEST_F(GameEventManagerTest, EachLifecycleOpensItsOwnScreenAndAnUnacceptedCommissionNone) {
  Publish(PlainGraph(30050, R"("triggerMode": "ManualOnly")"));
  Publish(PlainGraph(30051, R"("lifecycle": "Sudden", "triggerMode": "ManualOnly")"));
  Publish(PlainGraph(30052, R"("triggerMode": "ManualOnly", "affairType": "Commission")"));
  events.TryActivateAndShowUI(30050);
  GameEventInstance* sudden = events.TryActivateAndShowUI(30051);
  // The graph with no lifecycle setting opened the task screen, so a task is the default. The
  // vectors hold instance ids in order of activation: 1 for the task, 2 for the sudden event.
  EXPECT_THAT(presenter.tasks, ElementsAre(1));
  EXPECT_THAT(presenter.sudden, ElementsAre(2));
  EXPECT_EQ(events.CountUnresolvedSudden(), 1);
  EXPECT_EQ(events.GetFirstUnresolvedSudden(), sudden);

  const LogCapture log;
  GameEventInstance* commission = events.TryActivateAndShowUI(30052);
  // Only the screen is refused. The commission itself is started and returned, and takes id 3.
  ASSERT_NE(commission, nullptr);
  EXPECT_FALSE(commission->AffairAccepted());
  EXPECT_FALSE(events.IsAffairMapUnlocked(*commission));
  EXPECT_THAT(presenter.tasks, ElementsAre(1));
  EXPECT_TRUE(log.Has("[GameEventManager] 委托未接取，不可打开准备界面 instanceId=3"));
  commission->SetAffairAccepted(true);
  events.ShowEventUI(*commission);
  // Once accepted, the same instance gets its screen without being started again.
  EXPECT_THAT(presenter.tasks, ElementsAre(1, 3));
}

// A slot of another version may hold a sudden event whose graph the game no longer has. Its screen cannot open, so
// counting it would hold the year's events, and the summary that waits for them, open for ever.
TEST_F(GameEventManagerTest, ASuddenEventWhoseGraphIsGoneWaitsForNobody) {
  Publish(PlainGraph(30051, R"("lifecycle": "Sudden", "triggerMode": "ManualOnly")"));
  msg::GameMainData root;
  msg::GameEventInstanceSnapshot& lost = *root.mutable_game_event_module()->add_instances();
  lost.set_instance_id(7);
  // No graph with this id is published, which is all that sets this snapshot apart from an
  // ordinary waiting sudden event.
  lost.set_graph_id(39999);
  lost.set_lifecycle(kSudden);
  lost.set_state(msg::GameEventState::EVENT_STATE_ACTIVE);
  root.mutable_game_event_module()->set_next_instance_id(7);
  events.Load(root);
  ASSERT_NE(events.GetInstance(7), nullptr) << "it is kept as saved";
  EXPECT_FALSE(events.HasUnresolvedSudden());
  EXPECT_EQ(events.GetFirstUnresolvedSudden(), nullptr);

  GameEventInstance* waiting = events.TryActivate(30051);
  // The count is 1 with two active sudden events held: the one without a graph is passed over, and
  // it does not hide the one that can be played.
  EXPECT_EQ(events.CountUnresolvedSudden(), 1);
  EXPECT_EQ(events.GetFirstUnresolvedSudden(), waiting);
}

}  // namespace
}  // namespace qelmara
