/*
 * Builds small event graphs from JSON text, runs them through the event manager and checks what
 * the nodes find or change. A test places its people, clans or buildings in a fresh world, passes
 * their ids in as activation values, and then reads the returned instance, the game managers, the
 * recorded tips or the captured log. Query tests bind results to keys of the instance, while
 * effect tests hang nodes on the single option, which is committed right after activation. The
 * managers are process-wide singletons, so several runs within one test build on each other's
 * results and their order matters.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_family_level.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_presenter.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_modify_clan_nodes.h"
#include "gameplay/events/nodes/game_event_modify_people_nodes.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/map/location_list_query.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_graphs.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"

// Each node kind through a small graph: an entry whose binding writes what the node finds, and one option that runs
// the effect under test.
namespace qelmara {
namespace {

// Run writes this id into the graph text and then activates by it, so the two must agree. The
// house stories use 991 to 996, which keeps them apart from it.
constexpr int kGraphId = 990;

// The test framework constructs this fixture anew for each test, so each one begins with its own
// StartNewWorld and an empty recorder. Run serves tests of single nodes; LoadHouseStory and
// StartedIn serve the tests of how many stories a year may bring.
class WorldNodesTest : public testing::Test {
 protected:
  WorldNodesTest() : clan(StartNewWorld()) {}

  // `bind` are data nodes written at activation; `effects` hang on the option. Both may use the readers r1, r2, r3,
  // f1, b1 and loc of the instance's values.
  GameEventInstance* Run(const std::string& nodes, const std::vector<std::string>& bind,
                         const std::vector<std::string>& effects, const GameEventActivationContext& context = {},
                         std::vector<RoleId> participants = {}) {
    // Turns ids into a JSON array: {"set1", "set2"} becomes ["set1","set2"], and an empty list
    // becomes [], which is still a valid link value.
    const auto quoted = [](const std::vector<std::string>& ids) {
      std::vector<std::string> parts;
      for (const std::string& id : ids) parts.push_back("\"" + id + "\"");
      return "[" + fmt::format("{}", fmt::join(parts, ",")) + "]";
    };
    // Literal braces are doubled because the text is a format string. `nodes` arrives as an
    // argument, so callers write its braces singly. The last two placeholders take a comma and the
    // nodes, and the comma is dropped when there are none, since a trailing comma would break the
    // JSON.
    const std::string text = fmt::format(
        R"({{"graphId": {}, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
          {{"id": "entry", "type": "Entry", "links": {{"options": "opt", "dataBind": "bind"}}}},
          {{"id": "bind", "type": "EntryBind", "links": {{"data": {}}}}},
          {{"id": "opt", "type": "Option", "optionId": 1, "links": {{"output": "end", "modify": {}}}}},
          {{"id": "end", "type": "End"}},
          {{"id": "r1", "type": "GetData", "key": "RoleId1"}},
          {{"id": "r2", "type": "GetData", "key": "RoleId2"}},
          {{"id": "r3", "type": "GetData", "key": "RoleId3"}},
          {{"id": "f1", "type": "GetData", "key": "FamilyId1"}},
          {{"id": "b1", "type": "GetData", "key": "BuildUnitId1"}},
          {{"id": "loc", "type": "GetData", "key": "Location1"}}{}{}]}})",
        kGraphId, quoted(bind), quoted(effects), nodes.empty() ? "" : ",", nodes);
    // Tests call Run several times under the same graph id, so they rely on each load putting its
    // own text in force before the activation below.
    LoadGraph(text);
    // The bind nodes run inside this call, before any effect, so an effect can read what a query
    // has just written. The result is null when the graph does not start.
    GameEventInstance* instance = events.TryActivate(kGraphId, context);
    // The graph has one option, so the front of the list is the one that carries the effects.
    // Callers read values from the instance after this commit, so the pointer has to stay valid
    // past it.
    if (instance != nullptr) events.CommitOption(instance, events.GetOptions(kGraphId).front(), participants);
    return instance;
  }

  // Loads a story whose trigger check asks for the player's house with `houseFilter` (a QueryFamily field and its
  // value), so that it starts only where the house passes.
  void LoadHouseStory(int id, const std::string& lifecycle, const std::string& houseFilter) {
    // The filter is pasted into the query node as bare JSON fields, so it must come without
    // surrounding braces. The check reaches the query through a SetData node: when the house fails
    // the filter there is no id to write, and the activation is refused.
    LoadGraph(fmt::format(R"({{"graphId": {}, "graphName": "家事{}", "lifecycle": "{}", "triggerMode": "ManualOnly",
      "nodes": [
        {{"id": "entry", "type": "Entry", "links": {{"triggerCheck": "check", "options": "go"}}}},
        {{"id": "check", "type": "TriggerCheck", "links": {{"data": "set"}}}},
        {{"id": "house", "type": "QueryFamily", "scope": "PlayerOnly", "pick": "First", {}}},
        {{"id": "set", "type": "SetData", "key": "FamilyId2", "source": "Input", "links": {{"inputInt": "house"}}}},
        {{"id": "go", "type": "Option", "optionId": 1, "links": {{"output": "end"}}}},
        {{"id": "end", "type": "End"}}]}})",
                          id, id, lifecycle, houseFilter));
  }

  // The graphs of `ids` that start in `turn`, tried in order.
  std::vector<int> StartedIn(int turn, const std::vector<int>& ids) {
    // The turn is set before the first attempt because the year's count of started stories goes by
    // it. Each success counts for the ids that follow, so the order of `ids` decides which stories
    // find room.
    GameTurnManager::Instance().SetTurn(turn);
    std::vector<int> started;
    for (const int id : ids) {
      if (events.TryActivate(id) != nullptr) started.push_back(id);
    }
    return started;
  }

  // Members are initialised in the order they are declared, so the new world is started before the
  // event manager is fetched and the recorder is built. Keep this member first.
  Family& clan;
  GameEventManager& events = GameEventManager::Instance();
  NotifyRecorder screen;
};

// Dereferences without a null check, so the id must belong to a person the manager still knows.
// The dead remain known: tests ask isDead() through this.
RoleBasic& Person(RoleId id) { return *RoleManager::Instance().GetRole(id); }

// Event screens that open nothing and stay open until the test closes them.
struct EventScreens : IGameEventPresenter {
  void ShowTaskPreparation(std::int32_t) override {}
  void ShowSuddenEvent(std::int32_t, std::vector<RoleId>) override {}
  bool IsEventScreenOpen() const override { return open; }
  // Starts true, so that an effect run right after the presenter is set meets an open screen. A
  // test sets it to false to let deferred work go ahead.
  bool open = true;
};

// ---- Queries, resolvers and creation

TEST_F(WorldNodesTest, RoleQueriesFindTheLivingThatPassTheirFilters) {
  RoleBasic& mother = AddClanMember(clan, {.age = 30, .isMale = false});
  RoleBasic& daughter = AddClanMember(clan, {.age = 6, .isMale = false, .parent = &mother});
  // Both forms of input are used here: `women` searches by its own filters, while `kids` starts
  // from the mother, whom r1 reads out of RoleId1. Each SetData then copies one answer to its own
  // key.
  const GameEventInstance* found = Run(
      R"({"id": "women", "type": "QueryRole", "male": "False", "ageGroups": 60, "pick": "First"},
         {"id": "kids", "type": "QueryRelatedRole", "links": {"inputRoleId": "r1.outputLong"}, "ageGroups": 3},
         {"id": "nobody", "type": "QueryRole", "ageGroups": 0},
         {"id": "set1", "type": "SetData", "key": "RoleId2", "source": "Input", "links": {"inputLong": "women"}},
         {"id": "set2", "type": "SetData", "key": "RoleId3", "source": "Input", "links": {"inputLong": "kids"}},
         {"id": "set3", "type": "SetData", "key": "RoleId4", "source": "Input", "links": {"inputLong": "nobody"}})",
      {"set1", "set2", "set3"}, {}, {.RoleId1 = mother.id()});
  ASSERT_NE(found, nullptr);
  // The test checks properties and not the mother's id, so it holds whichever grown woman of the
  // clan comes first.
  const RoleBasic& woman = Person(found->RoleId2());
  EXPECT_FALSE(woman.isMale());
  EXPECT_TRUE(woman.isAdult());
  EXPECT_EQ(woman.familyId(), clan.familyId());
  EXPECT_EQ(found->RoleId3(), daughter.id());
  // A query without an answer leaves its key unset and does not store a zero, which is why HasVar
  // is asked here and not the value.
  EXPECT_FALSE(found->HasVar("RoleId4")) << "no age band matches no one";
}

// A story set at home passes over one who is out in the world or on a study tour: a head away on social training pulled
// on a straw cloak to look at the snow on the shed. One that has its people up and doing passes over one resting at
// home, ill or wounded.
TEST_F(WorldNodesTest, ARoleQueryCanPassOverThoseAwayFromHomeOrRestingInIt) {
  RoleBasic& head = LeaderOf(clan);
  RoleBasic& touring = AddClanMember(clan, {.age = 20});
  RoleBasic& resting = AddClanMember(clan, {.age = 50});
  // Three different reasons to be passed over: one rests at home, the head is on social training,
  // and one is at a study place. Only the last two count as away.
  resting.SetHomeRestDuty();
  head.SetSocialTrainDuty();
  touring.SetPlace(GlobalDefines::RolePlaceId_名胜游学, BuildUnitId{1});
  // Runs one QueryRole with the given filter fields and returns the id it chose. The fields go in
  // as raw JSON, so a call may combine as many as it needs.
  const auto found = [&](const std::string& filters) {
    const GameEventInstance* instance = Run(fmt::format(R"({{"id": "who", "type": "QueryRole", {}, "pick": "First"}},
                       {{"id": "set", "type": "SetData", "key": "RoleId2", "source": "Input", "links": {{"inputLong": "who"}}}})",
                                                        filters),
                                            {"set"}, {});
    // Folds both failures, a graph that did not start and a query that found nobody, into id 0, so
    // a comparison with RoleId{0} reads as "no one passed".
    return instance != nullptr && instance->HasVar("RoleId2") ? instance->RoleId2() : RoleId{0};
  };
  // First without the `away` filter, to show that the head can be found at all. The empty answer
  // on the next line is then due to the filter alone.
  EXPECT_EQ(found(R"("leader": "True")"), head.id());
  EXPECT_EQ(found(R"("leader": "True", "away": "False")"), RoleId{0});
  EXPECT_EQ(found(R"("leader": "False", "ageGroups": 4, "away": "True")"), touring.id());
  EXPECT_EQ(found(R"("leader": "False", "ageGroups": 4, "away": "False")"), RoleId{0});
  EXPECT_EQ(found(R"("leader": "False", "resting": "True")"), resting.id());
  // Only rules out the resting member, because others in this age band could rightly pass and
  // which of them comes first does not matter.
  EXPECT_NE(found(R"("leader": "False", "ageGroups": 16, "resting": "False")"), resting.id());
  EXPECT_EQ(found(R"("leader": "False", "ageGroups": 16, "away": "False")"), resting.id()) << "resting is at home";
}

// A cure's story calls on a house whose news warns of a member's last year: one whose span ends at the next turn, not
// one with years left nor one whose span was never set.
TEST_F(WorldNodesTest, ARoleQueryCanAskForOneInTheLastYearOfTheLifespan) {
  RoleBasic& ending = AddClanMember(clan, {.age = 57});
  RoleBasic& later = AddClanMember(clan, {.age = 57});
  RoleBasic& unset = AddClanMember(clan, {.age = 57});
  // At 57 a span of 58 leaves 58 - 57 = 1 year, which counts as the last. The span of 60 leaves 3,
  // and 0 stands for a span that was not set.
  ending.SetLifespan(58);
  later.SetLifespan(60);
  unset.SetLifespan(0);
  const auto found = [&](const std::string& filters) {
    const GameEventInstance* instance = Run(fmt::format(R"({{"id": "who", "type": "QueryRole", {}, "pick": "First"}},
                       {{"id": "set", "type": "SetData", "key": "RoleId2", "source": "Input", "links": {{"inputLong": "who"}}}})",
                                                        filters),
                                            {"set"}, {});
    return instance != nullptr && instance->HasVar("RoleId2") ? instance->RoleId2() : RoleId{0};
  };
  EXPECT_EQ(found(R"("leader": "False", "spanEnding": "True")"), ending.id());
  ending.SetLifespan(59);
  // With 59 - 57 = 2 years left nobody qualifies. This also covers the other two: were a span of 0
  // read as one already over, the unset member would turn up here.
  EXPECT_EQ(found(R"("leader": "False", "spanEnding": "True")"), RoleId{0}) << "two years left is not the last";
  // Back to one year left, so that the negative filter below has someone to pass over.
  ending.SetLifespan(58);
  EXPECT_NE(found(R"("leader": "False", "ageGroups": 16, "spanEnding": "False")"), ending.id());
  // The same query as above, now naming its answer: the member who ends next turn is skipped
  // although he was added first.
  EXPECT_EQ(found(R"("leader": "False", "ageGroups": 16, "spanEnding": "False")"), later.id());
}

// A cure's story offers its pill to a warned member; each longevity pill is taken once a life, so one who has taken
// it is passed over, and a story that offers two asks for one who may take both. A story of the last pill asks for one
// who has taken the others, so that it comes to him and not to one whom a common pill still serves.
TEST_F(WorldNodesTest, ARoleQueryCanPassOverOneWhoHasTakenThePillOffered) {
  constexpr int kXuMing = GlobalDefines::item_续命散_ID;
  constexpr int kYanShou = GlobalDefines::item_延寿丹_ID;
  RoleBasic& took = AddClanMember(clan, {.age = 57});
  RoleBasic& fresh = AddClanMember(clan, {.age = 58});
  // Only this one starts out warned, with 58 - 57 = 1 year left. The other has 62 - 58 = 4 years,
  // so the first three queries have a single candidate.
  took.SetLifespan(58);
  fresh.SetLifespan(62);
  // Sets the mark of a taken 续命散 directly, without using the pill. The queries read it as "taken"
  // for that pill and not for 延寿丹.
  RoleProtocol::ApplyRoleFlag(took.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  // `pills` is pasted in right after "pillsLeft":, so it must begin with a JSON array. It may go
  // on with a comma and further fields, which is how the later calls add "pillsTaken".
  const auto found = [&](const std::string& pills) {
    const GameEventInstance* instance =
        Run(fmt::format(R"({{"id": "who", "type": "QueryRole", "leader": "False", "spanEnding": "True", "pillsLeft": {},
                        "pick": "First"}},
                       {{"id": "set", "type": "SetData", "key": "RoleId2", "source": "Input", "links": {{"inputLong": "who"}}}})",
                        pills),
            {"set"}, {});
    return instance != nullptr && instance->HasVar("RoleId2") ? instance->RoleId2() : RoleId{0};
  };
  const std::string xuMing = fmt::format("[{}]", kXuMing);
  const std::string yanShou = fmt::format("[{}]", kYanShou);
  const std::string both = fmt::format("[{}, {}]", kXuMing, kYanShou);
  EXPECT_EQ(found(yanShou), took.id()) << "a 续命散 taken leaves 延寿丹";
  EXPECT_EQ(found(xuMing), RoleId{0}) << "the only warned one has taken 续命散";
  // Two pills in the list mean that neither may have been taken. One already used is enough to
  // pass the person over.
  EXPECT_EQ(found(both), RoleId{0});
  // Now 59 - 58 = 1, so the second member is warned too, and from here on the pill filters alone
  // tell the two apart.
  fresh.SetLifespan(59);
  EXPECT_EQ(found(xuMing), fresh.id());
  EXPECT_EQ(found(both), fresh.id()) << "one who has taken neither";
  // Both are warned now; only one has taken 续命散.
  EXPECT_EQ(found(yanShou + R"(, "pillsTaken": )" + xuMing), took.id());
  // "pillsTaken" asks for each pill in its list: one member has taken 续命散 only, the other nothing,
  // so no one fits.
  EXPECT_EQ(found(yanShou + R"(, "pillsTaken": )" + both), RoleId{0}) << "neither has taken 延寿丹";
  RoleProtocol::ApplyRoleFlag(fresh.id(), GlobalDefines::角色Flag_丹药_延寿_中);
  // An empty "pillsLeft" excludes nobody, so the answer rests on "pillsTaken" alone. The first
  // member is still warned but has not had 延寿丹.
  EXPECT_EQ(found(R"([], "pillsTaken": )" + yanShou), fresh.id()) << "one who took 延寿丹 but not 续命散";
}

TEST_F(WorldNodesTest, ClanQueriesNeverAnswerThePlayerWhereAskedForOthers) {
  const Family& rival = MakeRivalClan({.surname = "崔"});
  // The three scopes are asked in one graph so that their answers can be compared. FactionId1
  // merely serves as a third integer slot here and receives a family id.
  const GameEventInstance* found = Run(
      R"({"id": "npc", "type": "QueryFamily", "scope": "NpcEstateOnly", "pick": "First"},
         {"id": "mine", "type": "QueryFamily", "scope": "PlayerOnly"},
         {"id": "ofRole", "type": "QueryFamily", "scope": "FromRoleId", "links": {"inputRoleId": "r1.outputLong"}},
         {"id": "set1", "type": "SetData", "key": "FamilyId1", "source": "Input", "links": {"inputInt": "npc"}},
         {"id": "set2", "type": "SetData", "key": "FamilyId2", "source": "Input", "links": {"inputInt": "mine"}},
         {"id": "set3", "type": "SetData", "key": "FactionId1", "source": "Input", "links": {"inputInt": "ofRole"}})",
      {"set1", "set2", "set3"}, {}, {.RoleId1 = rival.leaderId()});
  ASSERT_NE(found, nullptr);
  // Any clan other than the player's is a right answer, as the world may hold more than the rival
  // made above. So the test checks what kind of clan it is and not which one.
  EXPECT_NE(found->FamilyId1(), clan.familyId());
  EXPECT_NE(FamilyManager::Instance().GetNpcFamily(found->FamilyId1()), nullptr);
  EXPECT_EQ(found->FamilyId2(), clan.familyId());
  // This scope follows the person wired in, so here the answer must be exactly the rival whose
  // leader was passed as RoleId1.
  EXPECT_EQ(found->FactionId1(), rival.familyId());
}

TEST_F(WorldNodesTest, APlayerClanQueryAsksForItsLevelsAndTheCopperInHand) {
  // Tells whether the player's clan passed the given fields. A failed filter leaves FamilyId2
  // unset even though the graph itself starts.
  const auto found = [&](const std::string& fields) {
    const GameEventInstance* instance =
        Run(fmt::format(R"({{"id": "mine", "type": "QueryFamily", "scope": "PlayerOnly", {}}},
                           {{"id": "set", "type": "SetData", "key": "FamilyId2", "source": "Input", "links": {{"inputInt": "mine"}}}})",
                        fields),
            {"set"}, {});
    return instance != nullptr && instance->HasVar("FamilyId2");
  };
  // This tier is level 6: it passes a minimum of 6 and fails a minimum of 7. The 世族 set further
  // down is level 5.
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  // The limits below are built from the copper actually held, so the test does not depend on what
  // a new world starts with.
  const int copper = ItemManager::Instance().copper();
  EXPECT_TRUE(found(R"("minLevel": 6)"));
  // The minimum is inclusive: holding exactly the amount asked for passes, and one coin more
  // fails.
  EXPECT_TRUE(found(fmt::format(R"("minLevel": 6, "minCopper": {})", copper)));
  EXPECT_FALSE(found(fmt::format(R"("minLevel": 6, "minCopper": {})", copper + 1))) << "one coin short";
  EXPECT_FALSE(found(R"("minLevel": 7)"));
  EXPECT_FALSE(found(R"("maxLevel": 5)")) << "a great house passes over the small house's stories";
  clan.SetFamilyLevelId(GlobalDefines::TIER_世族);
  EXPECT_FALSE(found(R"("minLevel": 6)"));
  // Both bounds are inclusive, so equal ones pick out a single level.
  EXPECT_TRUE(found(R"("minLevel": 5, "maxLevel": 5)"));
}

// A house's household matters leave its year room: a small house meets one, asked for a year in which no other sudden
// event has started, and a great house, which asks for fewer than two, meets two; a task counts against neither.
TEST_F(WorldNodesTest, AHouseMeetsItsHouseholdMattersWithRoomInTheYear) {
  const std::vector<int> ids{991, 992, 993, 994};
  // The four stories share one filter and differ only in lifecycle: 991 is a task, the rest are
  // sudden. What starts therefore depends on the count, the house level and the order.
  for (const int id : ids) LoadHouseStory(id, id == 991 ? "Task" : "Sudden", R"("quietBelowLevel": 6, "busyAt": 2)");
  clan.SetFamilyLevelId(GlobalDefines::TIER_世族);
  // At level 5, below the quiet level of 6, a story needs a count of 0. The task 991 starts and
  // adds nothing, 992 starts and makes it 1, and 993 and 994 are refused.
  EXPECT_THAT(StartedIn(5, ids), testing::ElementsAre(991, 992)) << "the task leaves the year open, the first fills it";
  // Nothing here completes the stories of turn 5, yet the same graphs start again: what counts is
  // the turn in which a story started.
  EXPECT_THAT(StartedIn(6, ids), testing::ElementsAre(991, 992)) << "a new year is open again";
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  // At level 6 only "busyAt" applies, so a count below 2 will do: 992 starts at 0, 993 at 1, and
  // 994 finds 2 and is refused.
  EXPECT_THAT(StartedIn(7, ids), testing::ElementsAre(991, 992, 993));
  // This story asks only for a house level and does not look at the year's count itself, but it
  // still adds to the count for others.
  LoadHouseStory(995, "Sudden", R"("minLevel": 6)");
  // 995 brings the count to 1, 992 still fits and brings it to 2, and 993, which started a year
  // earlier, is now refused.
  EXPECT_THAT(StartedIn(8, {995, 992, 993}), testing::ElementsAre(995, 992)) << "any sudden event counts";
}

// The player answers the year's first stories before his own work can bring one: those answered still fill the year,
// across a save, and the next year is open again.
TEST_F(WorldNodesTest, AnAnsweredStoryStillFillsItsYear) {
  const std::vector<int> ids{992, 993, 994};
  for (const int id : ids) LoadHouseStory(id, "Sudden", R"("busyAt": 2)");
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  GameTurnManager::Instance().SetTurn(5);
  // Each story is completed before the next begins, so the count cannot be taken from the open
  // instances. It has to be kept apart from them.
  for (const int id : {992, 993}) {
    GameEventInstance* story = events.TryActivate(id);
    ASSERT_NE(story, nullptr) << id;
    events.CompleteInstance(story->InstanceId());
  }
  EXPECT_EQ(events.CountSuddenStartedThisTurn(), 2);
  // Saves and loads through the same manager. The count of the year has to be part of the saved
  // data, or the next attempt would find the year empty.
  msg::GameMainData slot;
  events.Save(slot);
  events.Load(slot);
  EXPECT_EQ(events.TryActivate(994), nullptr) << "two answered this year";
  // Graphs start again after the load, so the refusal above came from the year's count and not
  // from definitions lost on the way. 994 is tried last and again finds the year full.
  EXPECT_THAT(StartedIn(6, ids), testing::ElementsAre(992, 993));
}

// Stories of one kind come one a house a year, whatever its size; another story in the year leaves them open.
TEST_F(WorldNodesTest, AHouseMeetsOneStoryOfAKindAYear) {
  for (const int id : {994, 995, 996}) {
    // 994 has an empty list and so minds no other story. 995 and 996 carry the same list, which
    // holds themselves and each other, so whichever starts first shuts out both.
    LoadHouseStory(id, "Sudden", id == 994 ? R"("aloneAmong": [])" : R"("aloneAmong": [995, 996])");
  }
  const auto started = [&](int turn) { return StartedIn(turn, {994, 995, 996}); };
  clan.SetFamilyLevelId(GlobalDefines::TIER_门阀);
  // 994 starts, 995 looks only for itself and 996 and starts too, and then 996 finds 995 in the
  // same year and is refused.
  EXPECT_THAT(started(5), testing::ElementsAre(994, 995)) << "the first of the kind fills the year";
  EXPECT_THAT(started(6), testing::ElementsAre(994, 995)) << "a new year is open again";
}

TEST_F(WorldNodesTest, BuildingItemAndPlaceQueries) {
  // Puts up the building that the query for the player's 加工建筑 should find. Only its id is kept, to
  // be compared with the bound value.
  const BuildUnitId mill = AddBuilding(&clan, economy::kMill).unitId();
  ItemManager::Instance().AddItem(40005, 1);
  // Links are resolved by id and not by position: `set5` names `probe`, which is defined after it.
  // A SetData runs only if its id is in the bind list below.
  const GameEventInstance* found = Run(
      R"({"id": "build", "type": "QueryBuild", "ownership": "玩家建筑", "buildType": "加工建筑"},
         {"id": "item", "type": "QueryItem", "itemType": "珍品", "mustOwn": true},
         {"id": "home", "type": "QueryLocation", "mode": 3},
         {"id": "nowhere", "type": "QueryLocation", "mode": 7},
         {"id": "set1", "type": "SetData", "key": "BuildUnitId1", "source": "Input", "links": {"inputLong": "build"}},
         {"id": "set2", "type": "SetData", "key": "Item1", "source": "Input", "links": {"inputInt": "item"}},
         {"id": "set3", "type": "SetData", "key": "Location1", "source": "Input", "links": {"inputVec2": "home"}},
         {"id": "set4", "type": "SetData", "key": "Location1", "source": "Input", "links": {"inputVec2": "nowhere"}},
         {"id": "keep", "type": "GetData", "key": "Location1"},
         {"id": "set5", "type": "SetData", "key": "FamilyId2", "source": "Input", "links": {"inputInt": "probe"}},
         {"id": "probe", "type": "QueryRelatedFamily", "useMyFamily": true, "relationKinds": 3})",
      {"set1", "set2", "set3", "set5"}, {});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->BuildUnitId1(), mill);
  // A neighbour of the player's, when there is one at all.
  if (found->HasVar("FamilyId2")) {
    EXPECT_NE(FamilyManager::Instance().GetNpcFamily(found->FamilyId2()), nullptr);
  }
  // The item may be absent, so the pointer is asserted before the next line reads through it.
  ASSERT_NE(found->Item1(), nullptr);
  EXPECT_EQ(found->Item1()->template_id(), 40005);
  // The expected place comes from the same kind of search made directly, so the test does not fix
  // a cell. The node must write the first cell of that list.
  const std::vector<Cell> mansion = LocationListQuery::Find({.mode = LocationQueryMode::玩家族宅位置});
  ASSERT_FALSE(mansion.empty());
  EXPECT_EQ(found->Location1(), mansion.front());
}

TEST_F(WorldNodesTest, APlaceThatNeedsAnInputFindsNothingWithoutIt) {
  const GameEventInstance* found = Run(
      R"({"id": "nowhere", "type": "QueryLocation", "mode": 7},
         {"id": "set", "type": "SetData", "key": "Location1", "source": "Input", "links": {"inputVec2": "nowhere"}})",
      {"set"}, {});
  // The graph starts all the same: a bind node that has nothing to write does not hold it back,
  // unlike the trigger check of the house stories.
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(found->HasVar("Location1"));
}

TEST_F(WorldNodesTest, GenderResolversPickTheOtherSexAndTheFirstMatch) {
  RoleBasic& man = AddClanMember(clan, {.age = 25});
  RoleBasic& woman = AddClanMember(clan, {.age = 23, .isMale = false});
  // A chain over three nodes: r1 is a man, so `other` yields female, and `npc` takes its sex from
  // there. `pick` walks its list in order, passing over the man in first place to reach the woman
  // in second.
  const GameEventInstance* found = Run(
      R"({"id": "other", "type": "ResolveGender", "links": {"roleId": "r1.outputLong"}},
         {"id": "npc", "type": "CreateNpc", "genderSource": "Input", "links": {"inputGender": "other"}},
         {"id": "pick", "type": "ResolveRoleByGender", "gender": "Female",
          "links": {"roleIds": ["r1.outputLong", "r2.outputLong"]}},
         {"id": "set1", "type": "SetData", "key": "RoleId3", "source": "Input", "links": {"inputLong": "npc"}},
         {"id": "set2", "type": "SetData", "key": "RoleId4", "source": "Input", "links": {"inputLong": "pick"}})",
      {"set1", "set2"}, {}, {.RoleId1 = man.id(), .RoleId2 = woman.id()});
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(Person(found->RoleId3()).isMale());
  EXPECT_EQ(found->RoleId4(), woman.id());
}

TEST_F(WorldNodesTest, ACreatedPersonIsMadeOncePerInstance) {
  RoleBasic& father = AddClanMember(clan, {.age = 30});
  // Taken after the father has been added, so that the difference at the end counts only the
  // people the graph makes.
  const std::size_t before = RoleManager::Instance().GetAliveRoles().size();
  // Two SetData nodes read the same `npc`, so the node is asked for its person twice in one
  // instance. The age asked for, 40, is deliberately more than the father's 30.
  const std::string nodes =
      R"({"id": "npc", "type": "CreateNpc", "ageMode": "ExactYear", "yearAge": 40, "gender": "Male",
          "links": {"biologicalFather": "r1.outputLong"}},
         {"id": "ghost", "type": "CreateNpc", "isDead": true},
         {"id": "set1", "type": "SetData", "key": "RoleId2", "source": "Input", "links": {"inputLong": "npc"}},
         {"id": "set2", "type": "SetData", "key": "RoleId3", "source": "Input", "links": {"inputLong": "npc"}},
         {"id": "set3", "type": "SetData", "key": "RoleId4", "source": "Input", "links": {"inputLong": "ghost"}})";
  // Must exist before Run, since the message about only one wired birth parent is logged while the
  // nodes run.
  LogCapture log;
  const GameEventInstance* made = Run(nodes, {"set1", "set2", "set3"}, {}, {.RoleId1 = father.id()});
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(log.Has("仅连接一侧生父母"));
  // Equal ids show that the second read returned the person already made and did not create
  // another.
  EXPECT_EQ(made->RoleId2(), made->RoleId3());
  const RoleBasic& son = Person(made->RoleId2());
  // The father's age limits the child's: with a father of 30 the 40 asked for comes down to 30 - 1
  // = 29.
  EXPECT_EQ(son.yearAge(), 29) << "younger than the father";
  EXPECT_EQ(son.biologicalFatherId(), father.id());
  EXPECT_TRUE(Person(made->RoleId4()).isDead());
  // One more and not two: the son counts once although he was read twice, and the one created dead
  // is not among the living.
  EXPECT_EQ(RoleManager::Instance().GetAliveRoles().size(), before + 1);
}

// ---- Effects on people

TEST_F(WorldNodesTest, RelationPairsAreMadeAndEnded) {
  const RoleId a = AddClanMember(clan, {.age = 25}).id();
  const RoleId b = AddClanMember(clan, {.age = 24}).id();
  const GameEventActivationContext pair{.RoleId1 = a, .RoleId2 = b};
  // `holds` is a function so that it is evaluated after the effect has run. A plain bool would
  // freeze the state from before it.
  struct Case {
    std::string type, op;
    std::function<bool()> holds;
    std::string tip;
  };
  const std::string names = Person(a).fullName() + " 与 " + Person(b).fullName();
  // The cases run in order on the same two people and build on each other. The enemy bind must
  // also end the friendship made just before it, and each unbind needs the bond of the case above
  // it.
  const Case cases[] = {
      {"ModifyFriendRelation", "Bind", [&] { return Person(a).IsFriend(b); }, names + " 结为朋友"},
      {"ModifyEnemyRelation", "Bind", [&] { return RoleProtocol::IsEnemy(a, b) && !Person(a).IsFriend(b); },
       names + " 结为仇敌"},
      {"ModifyEnemyRelation", "Unbind", [&] { return !RoleProtocol::IsEnemy(a, b); }, names + " 和解，解除仇敌关系"},
      {"ModifyJinLanRelation", "Bind", [&] { return RoleProtocol::IsJinLan(a, b); }, names + " 义结金兰"},
      {"ModifyJinLanRelation", "Unbind", [&] { return !RoleProtocol::IsJinLan(a, b); }, names + " 解除金兰之谊"},
      // Two men are no secret lovers: nothing happens and nothing is said.
      {"ModifySecretLoverRelation", "Bind", [&] { return !RoleProtocol::IsSecretLover(a, b); }, ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that an effect which says nothing leaves lastTip empty and does
    // not show the tip of the case before.
    screen.tips.clear();
    Run(fmt::format(R"({{"id": "fx", "type": "{}", "op": "{}", "links": {{"roleA": "r1.outputLong",
                        "roleB": "r2.outputLong"}}}})",
                    c.type, c.op),
        {}, {"fx"}, pair);
    EXPECT_TRUE(c.holds()) << c.type << " " << c.op;
    EXPECT_EQ(screen.lastTip(), c.tip) << c.type << " " << c.op;
  }
  LogCapture log;
  // Both sides read r1, so the pair is one person with himself. The node refuses this with a
  // logged message.
  Run(R"({"id": "fx", "type": "ModifyFriendRelation", "links": {"roleA": "r1.outputLong", "roleB": "r1.outputLong"}})",
      {}, {"fx"}, pair);
  EXPECT_TRUE(log.Has(fmt::format("[ModifyFriendRelation] 角色 A/B 不能相同: {}", a)));
}

TEST_F(WorldNodesTest, MarriageKinshipAndFamily) {
  const RoleId groom = AddClanMember(clan, {.age = 22}).id();
  const Family& rival = MakeRivalClan({.surname = "崔"});
  // The rival is held by const reference, while AddClanMember needs a clan it can change, hence
  // the cast.
  const RoleId bride = AddClanMember(const_cast<Family&>(rival), {.age = 19, .isMale = false}).id();
  Run(R"({"id": "fx", "type": "ModifyMarry", "links": {"roleA": "r1.outputLong", "roleB": "r2.outputLong"}})", {},
      {"fx"}, {.RoleId1 = groom, .RoleId2 = bride});
  EXPECT_TRUE(Person(groom).isMarry());
  EXPECT_EQ(screen.lastTip(), Person(groom).fullName() + " 与 " + Person(bride).fullName() + " 结为夫妻");
  {
    // A wedding held after one of the pair has wed another is passed over, not an error.
    LogCapture log;
    // The groom is already married at this point. The inner block keeps this log capture to the
    // second wedding alone.
    const RoleId other = AddClanMember(const_cast<Family&>(rival), {.age = 20, .isMale = false}).id();
    Run(R"({"id": "fx", "type": "ModifyMarry", "links": {"roleA": "r1.outputLong", "roleB": "r2.outputLong"}})", {},
        {"fx"}, {.RoleId1 = groom, .RoleId2 = other});
    EXPECT_EQ(Person(groom).curMarryId(), bride);
    EXPECT_FALSE(Person(other).isMarry());
    EXPECT_TRUE(log.Has("[ModifyMarry] 已另有婚配"));
  }

  const RoleId stranger = AddClanMember(const_cast<Family&>(rival), {.age = 30}).id();
  // No family is wired in, only the person, and the one who joins ends up in the player's clan.
  Run(R"({"id": "fx", "type": "ModifyJoinFamily", "links": {"roleId": "r1.outputLong"}})", {}, {"fx"},
      {.RoleId1 = stranger});
  EXPECT_EQ(Person(stranger).familyId(), clan.familyId());

  const RoleId orphan = AddClanMember(clan, {.age = 5}).id();
  // Only the father is wired. The mother may be left out, and the child's bornFromId then names
  // the father.
  Run(R"({"id": "fx", "type": "ModifyAcknowledgeKinship", "links": {"child": "r1.outputLong",
         "father": "r2.outputLong"}})",
      {}, {"fx"}, {.RoleId1 = orphan, .RoleId2 = groom});
  EXPECT_EQ(Person(orphan).bornFromId(), groom);
}

TEST_F(WorldNodesTest, ArtsTraitsFavourFlagsAndChronicle) {
  const RoleId a = AddClanMember(clan, {.age = 25}).id();
  const RoleId b = AddClanMember(clan, {.age = 26}).id();
  // The arts of a new member are not fixed by the test, so they are read first and the changes are
  // checked as differences.
  const int rites = Person(a).GetAttr(cfg::AttrType::礼);
  const int music = Person(a).GetAttr(cfg::AttrType::乐);
  // Without wired people the arts go to the option's participants.
  const GameEventActivationContext context{.RoleId1 = a, .RoleId2 = b};
  // This is the one place where Run is given participants. The node has no link to a person, so
  // only {a} should change, by +3 and -2.
  Run(R"({"id": "arts", "type": "ModifySixArts", "sixArtsChanges": [["礼", 3], ["乐", -2]]})", {}, {"arts"}, context,
      {a});
  EXPECT_EQ(Person(a).GetAttr(cfg::AttrType::礼), rites + 3);
  EXPECT_EQ(Person(a).GetAttr(cfg::AttrType::乐), music - 2);
  // Runs without participants, so these effects reach people through their links alone. The trait
  // node takes a list of two and must give the trait to both.
  const GameEventInstance* done = Run(
      R"({"id": "trait", "type": "ModifyTrait", "traitId": 8007, "links": {"roleId": ["r1.outputLong", "r2.outputLong"]}},
         {"id": "flag", "type": "ModifyRoleFlag", "flagId": 56, "links": {"roleId": "r2.outputLong"}},
         {"id": "ladder", "type": "ModifyRoleFlagLadder", "ladderGroup": 1, "links": {"roleId": "r1.outputLong"}},
         {"id": "story", "type": "ModifyRoleChronicle", "templateId": 210262, "links": {"roleId": "r1.outputLong"}})",
      {}, {"trait", "flag", "ladder", "story"}, context);
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(Person(a).HasTrait(8007));
  EXPECT_TRUE(Person(b).HasTrait(8007));
  // The node leaves a text about its result in the instance, under a key that ends in the node's
  // own id, here `trait`.
  EXPECT_THAT(done->GetStr("__modifyTraitResult:trait"), testing::HasSubstr("获得"));
  EXPECT_TRUE(RoleManager::Instance().roleFlagComponent().HasActiveFlag(&Person(b), 56));
  // The flag names a ladder and not a single step: one who had no rank in it stands at rank 1
  // after one run.
  EXPECT_EQ(RoleManager::Instance().roleFlagComponent().GetLadderRank(&Person(a), 1), 1);
  // Tips of both runs are still recorded and several effects speak, so these checks look for a
  // match anywhere and not at the last tip.
  EXPECT_THAT(screen.tips, testing::Contains(testing::HasSubstr("获得3")));
  EXPECT_THAT(screen.tips, testing::Contains("野心 升级"));
}

TEST_F(WorldNodesTest, DeathWaitsForTheEventScreens) {
  EventScreens screens;
  events.SetPresenter(&screens);
  const RoleId doomed = AddClanMember(clan, {.age = 70}).id();
  Run(R"({"id": "fx", "type": "ModifyRoleDeath", "links": {"roleId": "r1.outputLong"}})", {}, {"fx"},
      {.RoleId1 = doomed});
  // One frame passes with the screen open. The effect has already run by now, so this shows that
  // the death is held back and not merely late by a frame.
  FrameClock::Step();
  EXPECT_FALSE(Person(doomed).isDead()) << "not while the event is on screen";
  screens.open = false;
  // The waiting death looks at the screen again in each frame, so one step after closing is
  // enough.
  FrameClock::Step();
  EXPECT_TRUE(Person(doomed).isDead());
  EXPECT_EQ(screen.lastTip(), Person(doomed).fullName() + " 辞世");
  // The manager outlives this test while `screens` is a local object, so its pointer must be taken
  // back before the function returns.
  events.SetPresenter(nullptr);
}

// ---- Effects on clans, the estate and the world

TEST_F(WorldNodesTest, ItemsInfluenceAndClanValues) {
  const Family& rival = MakeRivalClan({.surname = "崔"});
  // Starting values are read before the run. `clan` and `rival` are references to the live clans,
  // so later reads through them show the new state.
  const int copper = ItemManager::Instance().copper();
  const int influence = clan.influence();
  const int grace = rival.grace();
  Run(R"({"id": "gain", "type": "ModifyItem", "itemId": 1, "count": 250},
         {"id": "debt", "type": "ModifyItem", "itemId": 1, "count": -100},
         {"id": "goods", "type": "ModifyItem", "itemId": 40014, "count": -1},
         {"id": "fame", "type": "ModifyMyFamilyInfluence", "tier": "Large"},
         {"id": "grace", "type": "ModifyNpcFamilyGrace", "tier": "Medium", "sign": "Decrease",
          "links": {"familyId": "f1.outputInt"}},
         {"id": "tip", "type": "ShowTips", "content": "天降祥瑞"})",
      {}, {"gain", "debt", "goods", "fame", "grace", "tip"}, {.FamilyId1 = rival.familyId()});
  // Item 1 is the copper in hand, and a negative count takes it away: 250 - 100 = 150.
  EXPECT_EQ(ItemManager::Instance().copper(), copper + 150);
  // The size comes from the tier: Large gives 20 influence here, and Medium with the sign turned
  // round takes 10 grace on the next check.
  EXPECT_EQ(clan.influence(), influence + 20);
  EXPECT_EQ(rival.grace(), grace - 10);
  EXPECT_THAT(screen.tips, testing::Contains("获得 20 点家族威望"));
  EXPECT_THAT(screen.tips, testing::Contains("天降祥瑞"));
  // The goods that were not held were not taken, and the loss is still told.
  EXPECT_THAT(screen.tips, testing::Contains(testing::HasSubstr("失去")));
}

TEST_F(WorldNodesTest, AGainOfInfluenceThatCannotLandIsNotToldAsOne) {
  FamilyManager& families = FamilyManager::Instance();
  // Lands exactly five below the cap wherever influence started: at 30 of 100, for example, it
  // adds 100 - 30 - 5 = 65 and gives 95.
  families.ModifyPlayerInfluence(clan.GetInfluenceCap() - clan.influence() - 5);
  const std::string fame = R"({"id": "fame", "type": "ModifyMyFamilyInfluence", "tier": "Small"})";
  // Five short of the cap the gain still lands, in part, and is told as it stood.
  Run(fame, {}, {"fame"});
  EXPECT_EQ(clan.influence(), clan.GetInfluenceCap());
  // Only 5 of the 10 points fit under the cap, but the tip names the full amount of the tier.
  EXPECT_EQ(screen.lastTip(), "获得 10 点家族威望");
  // Below the top level the next level lifts the cap; at the top nothing does.
  Run(fame, {}, {"fame"});
  EXPECT_EQ(clan.influence(), clan.GetInfluenceCap());
  EXPECT_EQ(screen.lastTip(), "家族威望已满，突破门第后方可再增");
  // The last row of the level table is the top level, so the test keeps working if levels are
  // added to the table.
  clan.SetFamilyLevelId(Table<cfg::TbFamilyLevel>().DataList().back().Id);
  // The new level may have a higher cap, so influence is filled up again. Adding a whole cap is
  // enough from any starting point that is not negative.
  families.ModifyPlayerInfluence(clan.GetInfluenceCap());
  Run(fame, {}, {"fame"});
  EXPECT_EQ(screen.lastTip(), "家族威望已至极，无可再增");
  // A loss at the cap is told as ever.
  Run(R"({"id": "fame", "type": "ModifyMyFamilyInfluence", "tier": "Small", "sign": "Decrease"})", {}, {"fame"});
  EXPECT_EQ(screen.lastTip(), "失去 10 点家族威望");
}

TEST_F(WorldNodesTest, BuildingsAndLand) {
  // Only the id is kept and not the building, because the effect removes the building and a
  // reference to it could not be used afterwards.
  const BuildUnitId mill = AddBuilding(&clan, economy::kMill).unitId();
  Run(R"({"id": "fire", "type": "ModifyDestroyBuild", "links": {"buildUnitId": "b1.outputLong"}})", {}, {"fire"},
      {.BuildUnitId1 = mill});
  EXPECT_EQ(BuildManager::Instance().GetBuild(mill), nullptr);
  EXPECT_THAT(screen.lastTip(), testing::EndsWith(" 被摧毁"));
  LogCapture log;
  // With no building wired the effect has no target. It must say so in the log and carry on.
  Run(R"({"id": "fire", "type": "ModifyDestroyBuild"})", {}, {"fire"});
  EXPECT_TRUE(log.Has("[ModifyDestroyBuild] 未连接建筑 unitId"));
}

TEST_F(WorldNodesTest, FeatureUnlocksTellEvenWhenAlreadyOpen) {
  // The first round opens the feature and the second finds it open already. Both must give the
  // same tip, which is why the last one is counted twice.
  for (int round = 0; round < 2; ++round) {
    Run(fmt::format(R"({{"id": "open", "type": "ModifyFeatureUnlock", "featureId": {}}})",
                    FeatureUnlockDefines::Office),
        {}, {"open"});
  }
  EXPECT_TRUE(FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::Office));
  EXPECT_EQ(std::count(screen.tips.begin(), screen.tips.end(), screen.lastTip()), 2);
}

TEST_F(WorldNodesTest, ChildhoodBondsAdoptionAndConception) {
  const RoleId boy = AddClanMember(clan, {.age = 8}).id();
  const RoleId girl = AddClanMember(clan, {.age = 7, .isMale = false}).id();
  const GameEventActivationContext kids{.RoleId1 = boy, .RoleId2 = girl};
  const std::string pair = R"("links": {"roleA": "r1.outputLong", "roleB": "r2.outputLong"})";
  // "op" is left out here and the node makes the bond, so binding is the default. Ending it needs
  // "Unbind" to be spelt out.
  Run(R"({"id": "fx", "type": "ModifyChildhoodBetrothal", )" + pair + "}", {}, {"fx"}, kids);
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(boy), girl);
  EXPECT_THAT(screen.lastTip(), testing::EndsWith(" 结为娃娃亲"));
  Run(R"({"id": "fx", "type": "ModifyChildhoodBetrothal", "op": "Unbind", )" + pair + "}", {}, {"fx"}, kids);
  EXPECT_FALSE(RoleProtocol::HasChildhoodBetrothal(boy));
  EXPECT_THAT(screen.lastTip(), testing::EndsWith(" 解除娃娃亲"));

  const RoleId adopter = AddClanMember(clan, {.age = 40}).id();
  const RoleId foundling = AddClanMember(clan, {.age = 2}).id();
  Run(R"({"id": "fx", "type": "ModifyAdoptChild", "links": {"child": "r1.outputLong", "adopter": "r2.outputLong"}})",
      {}, {"fx"}, {.RoleId1 = foundling, .RoleId2 = adopter});
  EXPECT_EQ(screen.lastTip(), Person(foundling).fullName() + " 为 " + Person(adopter).fullName() + " 所收养");

  const RoleId wife = AddClanMember(clan, {.age = 24, .isMale = false}).id();
  // Kept as a string because the same node runs three times with different people: a first
  // conception, a repeat, and a mother who cannot be one.
  const std::string conceive = R"({"id": "fx", "type": "ModifyConception", "showTips": true,
      "links": {"mother": "r1.outputLong", "babyRealFather": "r2.outputLong"}})";
  Run(conceive, {}, {"fx"}, {.RoleId1 = wife, .RoleId2 = adopter});
  // The trait is what marks a pregnancy. The repeat below depends on it having been set here.
  EXPECT_TRUE(Person(wife).HasTrait(GlobalDefines::特质_生怀六甲));
  EXPECT_EQ(screen.lastTip(), Person(wife).fullName() + " 有喜");
  LogCapture log;
  Run(conceive, {}, {"fx"}, {.RoleId1 = wife, .RoleId2 = adopter});
  EXPECT_TRUE(log.Has("[ModifyConception] 母亲已怀孕，跳过"));
  // r1 is now the boy, so the mother's place is filled by a male and the node turns him down
  // before anything is changed.
  Run(conceive, {}, {"fx"}, {.RoleId1 = boy, .RoleId2 = adopter});
  EXPECT_TRUE(log.Has("[ModifyConception] 母亲须为女性"));
}

TEST_F(WorldNodesTest, FavourAndTheSentenceThatAGraveCrimeForestalls) {
  const RoleId guest = MakeRivalClan({.surname = "崔"}).leaderId();
  Run(R"({"id": "fx", "type": "ModifyRoleFavor", "favorId": 1, "links": {"roleId": "r1.outputLong"}})", {}, {"fx"},
      {.RoleId1 = guest});
  EXPECT_EQ(screen.lastTip(), Person(guest).fullName() + " +5好感");

  const RoleId judge = AddClanMember(clan, {.age = 50}).id();
  // Sets the flag directly, using the node's own constant, so the test follows if the flag's id
  // changes.
  RoleProtocol::ApplyRoleFlag(judge, GameEventModifySuddenIfNoSeriousCrimeFlagNode::SeriousCrimeFlagId);
  const std::string sentence = R"({"id": "fx", "type": "ModifySuddenIfNoSeriousCrimeFlag",
      "links": {"role1": "r1.outputLong", "role2": "r2.outputLong"}})";
  LogCapture log;
  // The grave crime stops it before the accused is even looked up.
  Run(sentence, {}, {"fx"}, {.RoleId1 = judge, .RoleId2 = 424242});
  // Has to be checked before the second run, which logs an error into the same capture. No person
  // has the id 424242, so a lookup would already have shown up here.
  EXPECT_TRUE(log.errors.empty());
  const RoleId clean = AddClanMember(clan, {.age = 50}).id();
  // The same unknown id with a judge who has no such flag does reach the lookup. This proves that
  // the silence above came from the flag.
  Run(sentence, {}, {"fx"}, {.RoleId1 = clean, .RoleId2 = 424242});
  EXPECT_TRUE(log.Has("[ModifySuddenIfNoSeriousCrimeFlag] role2 不存在: 424242"));
}

TEST_F(WorldNodesTest, OneMarriageScreenOpensAfterTheEventScreensClose) {
  EventScreens screens;
  events.SetPresenter(&screens);
  const RoleId groom = AddClanMember(clan, {.age = 20}).id();
  const RoleId bride = AddClanMember(clan, {.age = 19, .isMale = false}).id();
  const std::string open = R"({"id": "fx", "type": "ModifyOpenMarryUI",
      "links": {"roleId": "r1.outputLong", "partnerRoleId": "r2.outputLong"}})";
  // Asks for the same screen twice while the event is still showing, and both requests must wait.
  for (int i = 0; i < 2; ++i) Run(open, {}, {"fx"}, {.RoleId1 = groom, .RoleId2 = bride});
  // Checked before the screens close: the request must not have set a form yet, or the marriage
  // screen would open on top of the event.
  EXPECT_EQ(MarryManager::Instance().pendingMarriageForm(), MarriageForm::None);
  screens.open = false;
  FrameClock::Step();
  EXPECT_EQ(MarryManager::Instance().pendingMarriageForm(), MarriageForm::TakeWife);
  // Takes back the pointer to the local presenter. The runs after this point work without one.
  events.SetPresenter(nullptr);

  LogCapture log;
  const RoleId outsider = MakeRivalClan({.surname = "崔"}).leaderId();
  // r1 is the side whose household takes the partner in. It is filled by another clan's leader, so
  // the effect is refused whoever the partner is.
  Run(R"({"id": "fx", "type": "ModifyTakeConcubine",
          "links": {"roleId": "r1.outputLong", "partnerRoleId": "r2.outputLong"}})",
      {}, {"fx"}, {.RoleId1 = outsider, .RoleId2 = bride});
  EXPECT_TRUE(log.Has("[ModifyTakeConcubine] 门户主方须为本族成员"));
}

TEST_F(WorldNodesTest, TheFourStandingsOfAnotherClan) {
  const Family& rival = MakeRivalClan({.surname = "崔"});
  // Away from the bounds, wherever the world's draws left them.
  FamilyProtocol::ModifyDecadence(rival.familyId(), 50 - rival.decadence(), false);
  FamilyProtocol::ModifyHarmony(rival.familyId(), 50 - rival.harmony(), false);
  FamilyProtocol::ModifyInfiltration(rival.familyId(), 50 - rival.infiltration(), false);
  struct Case {
    std::string type;
    std::function<int()> value;
    std::string word;
  };
  const Case cases[] = {{"ModifyNpcFamilyDecadence", [&] { return rival.decadence(); }, "奢靡"},
                        {"ModifyNpcFamilyHarmony", [&] { return rival.harmony(); }, "和谐"},
                        {"ModifyNpcFamilyInfiltration", [&] { return rival.infiltration(); }, "渗透"}};
  for (const Case& c : cases) {
    // Read afresh in each round through the case's function, so the same steps serve three
    // different values.
    const int before = c.value();
    Run(fmt::format(R"({{"id": "fx", "type": "{}", "tier": "Large",
                        "links": {{"familyId": "f1.outputInt"}}}})",
                    c.type),
        {}, {"fx"}, {.FamilyId1 = rival.familyId()});
    EXPECT_EQ(c.value(), before + 20) << c.type;
    EXPECT_EQ(screen.lastTip(), "崔氏" + c.word + " +20") << c.type;
  }
  // A clan given only through one of its people.
  const int grace = rival.grace();
  Run(R"({"id": "fx", "type": "ModifyNpcFamilyGrace", "links": {"roleId": "r1.outputLong"}})", {}, {"fx"},
      {.RoleId1 = rival.leaderId()});
  // With tier and sign left out the grace rises by 5. The clan was found through its leader, as no
  // family id was passed.
  EXPECT_EQ(rival.grace(), grace + 5);
}

TEST_F(WorldNodesTest, WarsAndBranches) {
  const Family& rival = MakeRivalClan({.surname = "崔"});
  const std::string invade = R"({"id": "fx", "type": "ModifyNeighborInvasion", "links": {"familyId": "f1.outputInt"}})";
  Run(invade, {}, {"fx"}, {.FamilyId1 = rival.familyId()});
  EXPECT_THAT(FamilyWarProtocol::CollectActiveWars(),
              testing::Contains(testing::Field(&FamilyWarProtocol::ActiveWar::npcFamilyId, rival.familyId())));
  EXPECT_EQ(screen.lastTip(), rival.fullName() + "因边界冲突向本族宣战");
  LogCapture log;
  // The war from the first run is still going on, so a second declaration against the same clan is
  // turned down with a message.
  Run(invade, {}, {"fx"}, {.FamilyId1 = rival.familyId()});
  EXPECT_TRUE(log.Has("与该世家已有进行中的战争"));
  Run(R"({"id": "fx", "type": "ModifyOuterFactionRebellion"})", {}, {"fx"});
  EXPECT_TRUE(log.Has("[ModifyOuterFactionRebellion] 未解析到有效 FactionId"));

  const int branch = AddBranch(clan, "赵", {45, 20});
  // Takes the last of the clan's living members, which relies on the branch's people having been
  // added after the others. The assertion below stops the test if that no longer holds.
  const RoleId cousin = RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId()).back()->id();
  ASSERT_EQ(Person(cousin).factionId(), branch);
  const int loyalty = FamilyFactionLoyaltyHelper::GetLoyalty(branch);
  Run(R"({"id": "fx", "type": "ModifyFamilyFactionLoyalty", "tier": "Medium", "links": {"roleId": "r1.outputLong"}})",
      {}, {"fx"}, {.RoleId1 = cousin});
  // Medium takes 20 here, and loyalty stops at 0: a branch at 12 ends at 0 and not at -8. The tip
  // names the full 20 in either case.
  EXPECT_EQ(FamilyFactionLoyaltyHelper::GetLoyalty(branch), std::max(0, loyalty - 20));
  EXPECT_EQ(screen.lastTip(), "外家 · 赵忠诚 -20");
}

TEST_F(WorldNodesTest, ClearingACellAndHandingLandToAnotherClan) {
  BuildBasic& mill = AddBuilding(&clan, economy::kMill);
  // The cell is copied before the effect runs. `mill` refers to a building that the next run
  // removes, so its position must not be asked for afterwards.
  const Cell cell = mill.pos();
  Run(R"({"id": "fx", "type": "ModifyClearSurfaceBuild", "links": {"location": "loc.outputVec2"}})", {}, {"fx"},
      {.Location1 = cell});
  EXPECT_EQ(BuildManager::Instance().GetBuild(cell), nullptr);
  LogCapture log;
  // The place is wired but the receiving clan is not, so the transfer stops with a message about
  // the missing family.
  Run(R"({"id": "fx", "type": "ModifyTransferLandToNpc", "links": {"location": "loc.outputVec2"}})", {}, {"fx"},
      {.Location1 = cell});
  EXPECT_TRUE(log.Has("[ModifyTransferLandToNpc] 未连接目标家族 id"));
  // The opposite gap to the run above: here the place itself is missing, and the clearing node
  // must report it and not pick a cell on its own.
  Run(R"({"id": "fx", "type": "ModifyClearSurfaceBuild"})", {}, {"fx"});
  EXPECT_TRUE(log.Has("[ModifyClearSurfaceBuild] 未连接地点"));
}

}  // namespace
}  // namespace qelmara
