/*
 * Covers event graphs from their JSON text to the repository that serves them.
 * GameEventGraphReader turns one text into a graph or gives a reason for refusing it, using the
 * node classes the registry knows by short name. GameEventGraphAssets reads a folder over several
 * frames and reports each graph, then the end of the load, which the repository takes in. The
 * first tests check trigger chances, which draw from the shared GameRng; they bind its seed
 * themselves, so their draws repeat from run to run.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "core/random/game_rng.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_repository.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_graph_assets.h"
#include "gameplay/events/graph/game_event_graph_reader.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/graph/game_event_node_table.h"
#include "support/files/temporary_data_dir.h"
#include "support/recorders/log_capture.h"
#include "support/test_graphs.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using P = GameEventTriggerProbability;

// The state moves on with a draw, so the same value before and after a call shows that nothing was
// drawn.
std::uint64_t WorldState() { return GameRng::Capture().state; }

TEST(EventGraphs, CertainAndImpossibleChancesDrawNothing) {
  GameRng::Bind(7, 0);
  struct Case {
    P probability;
    int custom;
    bool passes;
  };
  // Custom values are in ten-thousandths: 0 and below cannot pass, 10000 and above cannot fail.
  // The value 8 passes like Always, in line with the weight of 10000 it gets below.
  for (const Case& c :
       {Case{P::Never, 0, false}, Case{P::Always, 0, true}, Case{P::Custom, 0, false}, Case{P::Custom, -5, false},
        Case{P::Custom, 10000, true}, Case{P::Custom, 20000, true}, Case{static_cast<P>(8), 0, true}}) {
    const std::uint64_t before = WorldState();
    EXPECT_EQ(GameEventTriggerProbabilityExt::Roll(c.probability, c.custom), c.passes)
        << static_cast<int>(c.probability);
    // A needless draw would shift the random numbers of everything that follows in the world.
    EXPECT_EQ(WorldState(), before) << static_cast<int>(c.probability);
  }
}

TEST(EventGraphs, ChancesCompareOneDrawWithTheirPermyriad) {
  GameRng::Bind(7, 0);
  for (int i = 0; i < 200; ++i) {
    const GameRng::Captured before = GameRng::Capture();
    // Looks ahead at the number Roll is about to draw; binding the captured state afterwards puts
    // the generator back. Thousand passes on 999 and fails on 1000.
    const int draw = GameRng::RangeExclusive(0, 10000);
    GameRng::Bind(before.worldSeed, before.state);
    EXPECT_EQ(GameEventTriggerProbabilityExt::Roll(P::Thousand, 0), draw < 1000);
    // The roll above used up the draw, so the state is put back once more for the second roll to
    // see the same number. That last roll leaves the generator one draw further, which gives the
    // next round a new number.
    GameRng::Bind(before.worldSeed, before.state);
    EXPECT_EQ(GameEventTriggerProbabilityExt::Roll(P::One, 0), draw == 0);
  }
}

TEST(EventGraphs, WeightsFollowTheTable) {
  GameEventGraph graph;
  // A graph that sets no probability counts as certain.
  EXPECT_EQ(graph.GetTriggerWeightPermyriad(), 10000);
  graph.triggerProbability = P::Never;
  EXPECT_EQ(graph.GetTriggerWeightPermyriad(), 0);
  graph.triggerProbability = P::FiveHundred;
  EXPECT_EQ(graph.GetTriggerWeightPermyriad(), 500);
  graph.triggerProbability = P::Custom;
  graph.customProbabilityPermyriad = -30;
  // The weight hands on the custom value as written, even below zero; it is Roll that treats such
  // a value as impossible.
  EXPECT_EQ(graph.GetTriggerWeightPermyriad(), -30);
  graph.triggerProbability = static_cast<P>(8);
  EXPECT_EQ(graph.GetTriggerWeightPermyriad(), 10000);
}

// The short name is the class name without GameEvent and Node or Condition; queries put Query in front.
std::string ShortNameOf(std::string name) {
  name = name.substr(std::string("GameEvent").size());
  // Has to come before the plain suffixes, because "QueryNode" also ends in "Node":
  // GameEventRoleQueryNode becomes QueryRole here and would become RoleQuery below.
  if (name.ends_with("QueryNode")) return "Query" + name.substr(0, name.size() - std::string("QueryNode").size());
  for (const std::string suffix : {"Node", "Condition"}) {
    if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

TEST(EventGraphs, EveryNodeClassIsKnownByItsShortName) {
  struct Listed {
    std::string_view className;
    std::string_view typeId;
  };
// The node table calls this macro once for each row. The class name becomes text through #Class,
// and the menu path is dropped because the test reads it from the registry.
#define QELMARA_LIST_NODE(Class, TypeId, MenuPath) {#Class, TypeId},
  const Listed listed[] = {QELMARA_EVENT_NODE_TABLE(QELMARA_LIST_NODE)};
#undef QELMARA_LIST_NODE
  for (const auto& [className, typeId] : listed) {
    const GameEventNodeClass* nodeClass = GameEventNodeRegistry::GetType(typeId);
    ASSERT_NE(nodeClass, nullptr) << typeId;
    EXPECT_EQ(nodeClass->className, className);
    EXPECT_EQ(typeId, ShortNameOf(std::string(className)));
    EXPECT_TRUE(nodeClass->attribute.MenuPath.starts_with("Event/")) << typeId;
    EXPECT_EQ(GameEventNodeRegistry::GetType(typeId), nodeClass);
    // Closes the circle: short name to class, class to object, object back to short name. The
    // typeid is taken of the object, not the pointer, so it gives the class that was really
    // created.
    const std::unique_ptr<GameEventNodeBase> node = nodeClass->Create();
    EXPECT_EQ(GameEventNodeRegistry::GetTypeId(typeid(*node)), typeId);
  }
  EXPECT_EQ(GameEventNodeRegistry::GetType("Nothing"), nullptr);
}

TEST(EventGraphs, ANodeWithoutAnIdIsGivenOneThatLasts) {
  GameEventGraph graph;
  auto& named = graph.AddNode<GameEventEndNode>();
  named.AssignNodeId("x");
  EXPECT_EQ(named.EnsureNodeId(), "x");
  auto& node = graph.AddNode<GameEventEndNode>();
  EXPECT_EQ(node.NodeId(), "");
  const std::string made = node.EnsureNodeId();
  // A made id is 32 lower-case hexadecimal digits. It is stored in the node at the first call, so
  // later calls return the same one, and links made to it hold.
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(node.EnsureNodeId(), made);
  EXPECT_NE(graph.AddNode<GameEventEndNode>().EnsureNodeId(), made);
}

// A graph with a loop that is allowed: story leads to story2, on to choice c and back to story. It
// passes narratives, unlike the loops refused below for containing no wait. The entry names option
// b before a on purpose, for the order check. Other tests reuse this text and replace its graph
// id.
constexpr char kTask[] = R"({
  "graphId": 30001, "graphName": "试", "countdownTurns": 2, "allowRepeatTrigger": false,
  "triggerProbability": "Custom", "customProbabilityPermyriad": 250,
  "nodes": [
    {"id": "entry", "type": "Entry", "title": "题", "narrativeText": "文", "energyCost": 2,
     "links": {"options": ["b", "a"], "triggerCheck": "check"}},
    {"id": "check", "type": "TriggerCheck", "links": {"condition": "yes"}},
    {"id": "yes", "type": "And"},
    {"id": "a", "type": "Option", "optionId": 1, "optionTitle": "甲", "links": {"output": "story"}},
    {"id": "b", "type": "Option", "optionId": 2, "optionTitle": "乙", "links": {"output": "end"}},
    {"id": "story", "type": "Narrative", "text": "叙", "links": {"output": "story2"}},
    {"id": "story2", "type": "Narrative", "text": "再叙", "links": {"choices": "c", "output": "end"}},
    {"id": "c", "type": "Choice", "choiceId": 1, "links": {"output": "story"}},
    {"id": "end", "type": "End"}
  ]
})";

TEST(EventGraphs, AFileBecomesItsGraph) {
  std::string error;
  const std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(kTask, error);
  ASSERT_NE(graph, nullptr) << error;
  EXPECT_EQ(graph->graphId, 30001);
  EXPECT_EQ(graph->graphName, "试");
  // The text names no lifecycle, yet the graph comes out as a task.
  EXPECT_EQ(graph->lifecycle, msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK);
  EXPECT_EQ(graph->countdownTurns, 2);
  EXPECT_FALSE(graph->allowRepeatTrigger);
  EXPECT_EQ(graph->GetTriggerWeightPermyriad(), 250);

  const GameEventEntryNode* entry = GameEventRepository::GetEntry(graph.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->title, "题");
  EXPECT_EQ(entry->energyCost, 2);
  EXPECT_NE(entry->GetTriggerCheckNode(), nullptr);
  std::vector<std::string> options;
  for (const GameEventOptionNode* option : entry->GetOptionNodes()) options.push_back(option->optionTitle);
  // Option a comes first although the links name b first, so the order of the links does not
  // decide the order of the options.
  EXPECT_THAT(options, ElementsAre("甲", "乙"));
  EXPECT_NE(GameEventRepository::GetEndNode(graph.get()), nullptr);
}

TEST(EventGraphs, AMalformedFileIsRefusedWithItsReason) {
  struct Case {
    std::string nodes;
    std::string reason;
  };
  // Each case is a list of nodes and a piece of the message expected for it. A link names a node
  // and, after a dot, one of its ports; with no dot it goes to the node's input, which is why a
  // link to "t" is reported as t.input. Besides unknown names, the reader refuses links whose
  // types or directions do not fit, several links on a port that takes one, and loops that never
  // wait.
  const std::vector<Case> cases{
      {R"({"id": "e", "type": "Entry", "links": {"options": "ghost"}})", "连向的节点 ghost 不存在"},
      {R"({"id": "e", "type": "Entry", "links": {"choices": "o"}}, {"id": "o", "type": "Option"})",
       "节点 e 没有端口 choices"},
      {R"({"id": "e", "type": "Entry", "links": {"options": "o.nowhere"}}, {"id": "o", "type": "Option"})",
       "节点 o 没有端口 nowhere"},
      {R"({"id": "a", "type": "And", "links": {"operands": "n"}}, {"id": "n", "type": "Not", "links": {"operand": "a"}})",
       "环路不经等待: a → n → a"},
      {R"({"id": "c", "type": "Choice", "links": {"output": "d"}}, {"id": "d", "type": "Choice", "links": {"output": "c"}})",
       "环路不经等待"},
      {R"({"id": "e", "type": "Entry", "title": 3})", "节点 e 的字段 title 应为文字"},
      {R"({"id": "e", "type": "Entry", "tilte": "题"})", "节点 e 没有字段 tilte"},
      {R"({"id": "e", "type": "Entrance"})", "节点 e 的类型 \"Entrance\" 不存在"},
      {R"({"id": "e", "type": "End"}, {"id": "e", "type": "End"})", "节点 id e 重复"},
      {R"({"id": "o", "type": "Option", "links": {"output": ["r1", "r2"]}}, {"id": "r1", "type": "Result"},
          {"id": "r2", "type": "Result"})",
       "o.output 只能连一个节点"},
      {R"({"id": "e", "type": "Entry", "links": {"dataBind": "t"}}, {"id": "t", "type": "EntryTimeout"})",
       "e.dataBind 与 t.input 类型不合"},
      {R"({"id": "o", "type": "Option", "links": {"judgmentCondition": "p.input"}}, {"id": "p", "type": "Option"})",
       "方向不合"},
      {R"({"id": "e", "type": "Entry", "links": {"options": "o.judgmentCondition"}}, {"id": "o", "type": "Option"})",
       "类型不合"},
      {R"({"id": "g", "type": "GetData"}, {"id": "r", "type": "RoleCheck", "links": {"roleId": "g.outputInt"}})",
       "类型不合"},
      {R"({"id": "q", "type": "QueryRole", "pillsLeft": [50026, 1]})", "不是丹药: 1"},
      {R"({"id": "q", "type": "QueryRole", "pillsTaken": [2]})", "不是丹药: 2"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a reason left by one case cannot satisfy the next.
    std::string error;
    EXPECT_EQ(GameEventGraphReader::Read(R"({"graphId": 1, "nodes": [)" + c.nodes + "]}", error), nullptr) << c.nodes;
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
  std::string error;
  // Graph id 0 is refused even though the text itself can be parsed.
  EXPECT_EQ(GameEventGraphReader::Read(R"({"graphId": 0, "nodes": []})", error), nullptr);
  EXPECT_THAT(error, HasSubstr("graphId"));
  EXPECT_EQ(GameEventGraphReader::Read("{", error), nullptr);
}

TEST(EventGraphs, ALaterGraphWithTheSameIdReplacesTheEarlier) {
  GameEventRepository repository;
  GameEventGraph first, second, other;
  // Two graphs share an id and the third differs. The repository gives back the very pointers it
  // was handed, so these objects have to live as long as they are looked up.
  first.graphId = second.graphId = 21015;
  other.graphId = 3;
  PublishGraph(&first, repository);
  PublishGraph(&other, repository);
  // Publishing null, as happens for a file that could not be read, adds nothing and leaves the
  // others alone.
  PublishGraph(nullptr, repository);
  PublishGraph(&second, repository);
  EXPECT_EQ(repository.GetGraph(21015), &second);
  // The later graph takes over the earlier one's place in the list and is not added at the end, so
  // it still stands before the other.
  EXPECT_THAT(repository.AllGraphs(), ElementsAre(&second, &other));
  // This graph has no nodes. Asking for its entry gives null, just as asking for an unknown graph
  // does.
  EXPECT_EQ(repository.GetEntry(21015), nullptr);
  EXPECT_EQ(repository.GetGraph(4), nullptr);
}

// Lets frames pass until the condition holds, ten at the most, so a load that does not finish
// shows up as a failed expectation after the call and not as a test that hangs.
void StepUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < 10 && !done(); ++frame) FrameClock::Step();
}

TEST(EventGraphs, AFolderLoadsOverLaterFramesAndSkipsABrokenFile) {
  const TemporaryDataDir folder;
  ReplaceFile(DataDir() / "a.json", kTask);
  // A graph in a folder of its kind comes in the order of its file's name.
  std::string other = kTask;
  // The first "30001" in the text is the graph id, and 5 is its length.
  other.replace(other.find("30001"), 5, "30003");
  // By file name "0.json" comes before "a.json"; by path, "polled/0.json" would come after it. The
  // expected ids, 30003 then 30001, tell the two apart.
  ReplaceFile(DataDir() / "polled" / "0.json", other);
  // The link goes to a node y that is not there, so the reader refuses this file.
  ReplaceFile(DataDir() / "b.json",
              R"({"graphId": 30002, "nodes": [{"id": "x", "type": "End", "links": {"input": "y"}}]})");
  ReplaceFile(DataDir() / "c.txt", "not a graph");
  std::vector<int> ids;
  std::optional<GameEventAssetLoad> done;
  const LogCapture log;
  GameEventGraphAssets::LoadAllAsync(
      DataDir(), [&](const GameEventGraph* graph) { ids.push_back(graph != nullptr ? graph->graphId : 0); },
      [&](const GameEventAssetLoad& handle) { done = handle; });
  // Nothing is reported as finished inside the call itself; that takes the frames stepped below.
  EXPECT_FALSE(done.has_value());
  StepUntil([&] { return done.has_value(); });
  ASSERT_TRUE(done.has_value());
  // One broken file does not fail the load. It reaches the callback as null, recorded here as 0,
  // and is named in the log. The .txt file is not reported at all, hence three ids for four files.
  EXPECT_TRUE(done->succeeded);
  EXPECT_THAT(ids, ElementsAre(30003, 30001, 0));
  EXPECT_TRUE(log.Has("[EventRepository] 事件图 b.json 有误，未载入"));
}

TEST(EventGraphs, AMissingFolderFailsTheLoad) {
  std::optional<GameEventAssetLoad> done;
  GameEventGraphAssets::LoadAllAsync(
      "/nonexistent/events", [](const GameEventGraph*) {}, [&](const GameEventAssetLoad& handle) { done = handle; });
  StepUntil([&] { return done.has_value(); });
  ASSERT_TRUE(done.has_value());
  // A folder that cannot be read fails the load as a whole, unlike a broken file inside it.
  EXPECT_FALSE(done->succeeded);

  GameEventRepository repository;
  const LogCapture log;
  repository.OnCompleted(*done);
  // Not loaded and failed are told apart: while a load is still running IsLoaded() is false as
  // well, so whoever waits has to ask for both.
  EXPECT_FALSE(repository.IsLoaded());
  EXPECT_TRUE(repository.HasLoadFailed());
  EXPECT_TRUE(log.Has("[EventRepository] 事件图加载失败: /nonexistent/events"));
}

TEST(EventGraphs, TheGamesOwnGraphsAllLoad) {
  GameEventRepository repository;
  repository.LoadGraphsAsync();
  EXPECT_FALSE(repository.IsLoaded());
  // Failure ends the wait too, and the assertion below then reports it.
  StepUntil([&] { return repository.IsLoaded() || repository.HasLoadFailed(); });
  ASSERT_TRUE(repository.IsLoaded());
  EXPECT_NE(repository.GetEntry(21015), nullptr);
  EXPECT_NE(repository.GetEntry(21090), nullptr);

  // Loading again empties the repository at once, so there are no graphs to be had until the new
  // load has finished.
  repository.LoadGraphsAsync();
  EXPECT_FALSE(repository.IsLoaded());
  EXPECT_TRUE(repository.AllGraphs().empty());
  StepUntil([&] { return repository.IsLoaded(); });
  EXPECT_NE(repository.GetGraph(21015), nullptr);
}

}  // namespace
}  // namespace qelmara
