/*
 * Plays the game's own event graphs in a freshly built world, from yearly triggers and save slots
 * to the rewards at the end of a flow. The managers are singletons, so every test first sets up
 * its world or loads the real game data, and then reads results back through the same managers.
 * Sudden events advance through a session that is handed its current revision at each step. The
 * opening task is driven by hand instead: commit the option, enter a node, continue, apply the
 * side effects, complete the instance.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_outer_faction_intrigue_event.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/save_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_schemes.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

constexpr int kSlot = 1;
constexpr int kLand = GameEventDefines::GraphId_田产入籍;

// The game's own graphs, through the yearly loop and a slot.
TEST(EventWorldTest, TheLandRegistrationComesInTheSecondYearSurvivesASlotAndTimesOutIntoTheTax) {
  const NotifyRecorder screen;
  const Family& clan = StartNewWorld();
  GameEventManager& events = GameEventManager::Instance();
  EXPECT_EQ(events.GetActiveByGraphId(kLand), nullptr);
  PassYears(1);
  const GameEventInstance* task = events.GetActiveByGraphId(kLand);
  ASSERT_NE(task, nullptr);
  // The id is kept because the instance is looked up again after the load and after each run of
  // years, rather than reached through the old pointer.
  const std::int32_t id = task->InstanceId();
  EXPECT_EQ(task->CountdownRemaining(), 3);
  EXPECT_EQ(task->TriggerTurn(), 2);
  EXPECT_EQ(task->Location1(), clan.centerPos()) << "its bubble stands on the clan's seat";

  // Started directly, so that the slot is written while a sudden event is still waiting for an
  // answer.
  events.TryActivate(21090);
  ASSERT_TRUE(events.HasUnresolvedSudden());
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  // Completing it after the save makes the running game differ from the slot. If loading did not
  // restore the events, the event would still be finished in the checks below.
  events.CompleteInstance(events.GetFirstUnresolvedSudden()->InstanceId());
  ASSERT_TRUE(SaveManager::Instance().LoadGame(kSlot));
  EXPECT_TRUE(events.HasUnresolvedSudden());
  EXPECT_FALSE(events.IsGraphFinished(21090));
  task = events.GetInstance(id);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->CountdownRemaining(), 3);

  // Two years take the countdown from 3 to 1. The instance is still there and the tax still
  // locked, so the effects checked further down belong to the third year alone.
  PassYears(2);
  ASSERT_NE(events.GetInstance(id), nullptr);
  EXPECT_EQ(events.GetInstance(id)->CountdownRemaining(), 1);
  EXPECT_FALSE(FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax));
  PassYears(1);
  // Running out removes the instance and also marks its graph finished, which keeps the task from
  // coming back in the following year.
  EXPECT_EQ(events.GetInstance(id), nullptr);
  EXPECT_TRUE(events.IsGraphFinished(kLand));
  EXPECT_TRUE(FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax))
      << "land left unregistered is entered in the books as hidden land, and taxed all the same";
  PassYears(1);
  EXPECT_EQ(events.GetActiveByGraphId(kLand), nullptr);
}

TEST(EventWorldTest, TheSwallowsNameTheHeadOfTheClanAndEndThroughTheirSession) {
  const NotifyRecorder screen;
  const Family& clan = StartNewWorld();
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* swallows = events.TryActivate(21090);
  ASSERT_NE(swallows, nullptr);
  // Activation fills in the role, here with the head of the clan; the narrative text then takes
  // the name from that variable.
  EXPECT_EQ(swallows->RoleId1(), clan.leaderId());
  // The expected name goes through the resolver's own formatter and colour, so a change of markup
  // does not break the test.
  EXPECT_THAT(GameEventTextResolver::GetContext(swallows, events.repository().GetEntry(21090)->narrativeText),
              testing::HasSubstr(GameEventTextResolver::FormatRich(RoleManager::Instance().GetMyRole()->fullName(),
                                                                   GameEventTextResolver::RoleNameColor) +
                                 "站在檐下看了半晌"));

  // The session is tied to the instance and to the graph's entry node, from which the options are
  // read.
  GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(swallows, events.repository().GetEntry(21090));
  const GameEventOptionNode* drive = session.Options().at(1);
  // The revision is asked for again at each step instead of being stored, because a step may have
  // moved it on.
  ASSERT_TRUE(session.SelectOption(drive, session.Revision()));
  // Selecting only proposes the option. The flow moves to the result once the option is confirmed,
  // and the event ends once the result is confirmed too.
  EXPECT_EQ(session.Phase(), GameEventSuddenPhase::ConfirmingOption);
  ASSERT_TRUE(session.ConfirmOption(drive, session.Revision()));
  ASSERT_EQ(session.Phase(), GameEventSuddenPhase::ConfirmingResult);
  const auto* gone = dynamic_cast<const GameEventResultNode*>(session.CurrentNode());
  // The cast gives null for any other kind of node, and the assertion stops the test before the
  // title is read.
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->title, "檐下清净");
  ASSERT_TRUE(session.ConfirmResult(gone, session.Revision()));
  EXPECT_EQ(session.Phase(), GameEventSuddenPhase::Completed);
  EXPECT_FALSE(events.HasUnresolvedSudden());
  EXPECT_TRUE(events.IsGraphFinished(21090));
}

// The bandits' raid calls the whole household to the gate: its defence rolls the arts of up to four grown men of the
// main house, the first the one the event names.
TEST(EventWorldTest, TheHouseholdsMenDefendTheGateAgainstTheBandits) {
  const NotifyRecorder screen;
  Family& clan = StartNewWorld();
  // Three grown men join, enough for the house to fill all four places at the gate.
  for (const int age : {25, 30, 35}) AddClanMember(clan, {.age = age});
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* raid = events.TryActivate(30107);
  ASSERT_NE(raid, nullptr);
  ASSERT_NE(raid->RoleId1(), 0);

  GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(raid, events.repository().GetEntry(30107));
  ASSERT_TRUE(session.SelectOption(session.Options().at(0), session.Revision()));
  // This option leads to a roll, so selecting it is enough to reach the waiting phase; no
  // confirmation comes between.
  ASSERT_EQ(session.Phase(), GameEventSuddenPhase::WaitingForRoll);
  // By now the participants are stored on the instance itself, and they are read back from there.
  const std::vector<RoleId> guards = GameEventRollJudgment::ReadParticipantIds(raid);
  ASSERT_EQ(guards.size(), 4U) << "four men of the house stand at the gate";
  EXPECT_EQ(guards.front(), raid->RoleId1());
  // A set drops repeated ids, so equal sizes mean that all guards are different people.
  EXPECT_EQ(std::set<RoleId>(guards.begin(), guards.end()).size(), guards.size()) << "no one is counted twice";
  for (const RoleId id : guards) {
    const RoleBasic& guard = *RoleManager::Instance().GetRole(id);
    EXPECT_TRUE(guard.isMale());
    EXPECT_TRUE(guard.isAdult());
    EXPECT_EQ(guard.familyId(), clan.familyId());
  }
}

TEST(EventWorldTest, TextsNameThePeopleClanAndItemOfTheirEvent) {
  const NotifyRecorder screen;
  const Family& clan = StartNewWorld();
  const RoleBasic& me = *RoleManager::Instance().GetMyRole();
  const RoleBasic& son = AddPerson({.surname = "沈", .name = "砚", .father = me.id()});
  const std::string relation = RoleRelationUtils::GetRelation(me.id(), son.id());
  ASSERT_FALSE(relation.empty());
  // Built on its own with graph id 0 and never added to a store, since the resolver needs only the
  // variables.
  const std::unique_ptr<GameEventInstance> event =
      GameEventInstance::Create(1, 0, msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN);
  // A reference into the event: what is set through it is what GetContext reads from the instance.
  GameEventValues& values = event->V();
  GameEventValueExtensions::Set(values, "RoleId1", son.id());
  GameEventValueExtensions::Set(values, "FamilyId1", clan.familyId());
  const std::string text = "[RoleId1]是我[Role1Relation]，出身[Family1Name]，[Item1Name]共[Item1Count]件";

  // No item is set, so its name disappears from the sentence while its count is still written as
  // 0.
  EXPECT_EQ(GameEventTextResolver::GetContext(event.get(), text),
            "<color=#4A90E2>[" + son.fullName() + "]</color>是我<color=#72655B>[" + relation +
                "]</color>，出身<color=#9C6001>[" + clan.fullName() + "]</color>，共<color=#72655B>[0]</color>件");
  EXPECT_THAT(GameEventTextResolver::GetContextLink(values, "[RoleId1]"), testing::StartsWith("<link="));

  GameEventValues gone;
  // An id with no person behind it leaves nothing for the name and nothing for the relation, so
  // only the word between them remains.
  GameEventValueExtensions::Set(gone, "RoleId1", std::int64_t{987654});
  EXPECT_EQ(GameEventTextResolver::GetContextLink(gone, "[RoleId1]与[Role1Relation]"), "与");
  // The clan's id is stored as a 64-bit value here, which does not count as a family, so the
  // clan's name does not appear in the text.
  GameEventValueExtensions::Set(gone, "FamilyId1", std::int64_t{clan.familyId()});
  GameEventValueExtensions::Set(gone, "FactionId1", std::int32_t{999999});
  // A token the resolver cannot fill from these values, such as the building's name, stays in the
  // text as written.
  EXPECT_EQ(GameEventTextResolver::GetContextLink(gone, "[Family1Name][Faction1Name][Build1Name]"),
            "某外家[Build1Name]");
  // Without an event the text comes back unchanged, tokens included.
  EXPECT_EQ(GameEventTextResolver::GetContext(nullptr, "[RoleId1]"), "[RoleId1]");
}

// A neighbour may first turn on the player in the sixtieth year. Each invasion is met and the war it brings fought
// before the next year, as the main screen requires. The years before are skipped, and young kin keep the clan alive.
// Whether a neighbour turns on the player is drawn; the world of this seed has one that does.
TEST(EventWorldTest, PastTheSixtiethYearANeighbourInvadesAndTheWarIsFoughtBeforeTheYearEnds) {
  const NotifyRecorder screen;
  Family& clan = StartNewWorld({.seed = 2});
  const Family& rival = TouchNearestRival();
  for (int i = 0; i < 4; ++i) AddClanMember(clan, {.age = 16 + i}).SetLifespan(80);
  // Starts ten years before the unlock. With an unlock in year 60 the loop runs from turn 50 to
  // turn 80, so it also covers years in which no invasion may come.
  GameTurnManager::Instance().SetTurn(FamilyWarDefines::NpcAttackPlayerUnlockYear - 10);
  GameEventManager& events = GameEventManager::Instance();
  std::vector<int> invaded;
  while (CurrentTurn() < FamilyWarDefines::NpcAttackPlayerUnlockYear + 20) {
    PassYears(1);
    for (GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
      // Other sudden events of the year are left alone; only the invasion has to be answered here.
      if (instance->GraphId() != GameEventDefines::GraphId_邻族犯境) continue;
      const GameEventEntryNode* entry = events.repository().GetEntry(instance->GraphId());
      GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(instance, entry);
      // Resisting is the first option. Select, confirm and confirm the result follow in that
      // order, and the war is looked for only after that.
      const GameEventOptionNode* resist = session.Options().at(0);
      ASSERT_TRUE(session.SelectOption(resist, session.Revision()));
      ASSERT_TRUE(session.ConfirmOption(resist, session.Revision()));
      ASSERT_TRUE(
          session.ConfirmResult(dynamic_cast<const GameEventResultNode*>(session.CurrentNode()), session.Revision()));
      invaded.push_back(CurrentTurn());
    }
    // Every war found must stem from an invasion, and its battle is opened at once.
    for (const FamilyWarProtocol::ActiveWar& war : FamilyWarProtocol::CollectActiveWars()) {
      EXPECT_EQ(war.warTypeId, FamilyWarDefines::WarType_邻族犯境);
      FamilyWarProtocol::OpenWarBattle(war.npcFamilyId);
    }
    // No war may be left over when the loop goes on to the next year.
    EXPECT_TRUE(FamilyWarProtocol::CollectActiveWars().empty());
  }
  // Needed before front() below, which is undefined on an empty vector; without an invasion the
  // test would also have shown nothing.
  ASSERT_FALSE(invaded.empty()) << "no neighbour ever invaded; the nearest was " << rival.fullName();
  // Turns are recorded in rising order, so checking the first one covers them all.
  EXPECT_GE(invaded.front(), FamilyWarDefines::NpcAttackPlayerUnlockYear);
}

// The content check finds each named graph's file; here each must also load.
TEST(EventWorldTest, EveryGraphThatATableNamesLoads) {
  UseRealGame();
  // Three tables name graphs, each in a column of its own; all the ids are gathered first and then
  // checked in one pass.
  std::vector<int> named;
  for (const auto& row : Table<cfg::TbButlerPetition>().DataList()) named.push_back(row.SuddenGraphId);
  for (const auto& row : Table<cfg::TbFamilySchemeQuest>().DataList()) named.push_back(row.BubbleGameTaskId);
  for (const auto& row : Table<cfg::TbOuterFactionIntrigueEvent>().DataList()) named.push_back(row.GraphId);
  const GameEventRepository& graphs = GameEventManager::Instance().repository();
  for (const int graphId : named) {
    // Rows may hold 0 or less for no graph, and these are passed over.
    if (graphId > 0) {
      EXPECT_NE(graphs.GetEntry(graphId), nullptr) << graphId;
    }
  }
  // Guards against an empty pass: if no row named a graph, the loop above would have checked
  // nothing.
  EXPECT_THAT(named, testing::Contains(testing::Gt(0)));
}

// The sudden event screen shows these labels as they are written, so a placeholder would reach the player.
TEST(EventWorldTest, NoSuddenOptionOrResultLabelNamesAPlaceholder) {
  UseRealGame();
  int labels = 0;
  for (const GameEventGraph* graph : GameEventManager::Instance().repository().AllGraphs()) {
    // Task graphs are skipped; the rule covers sudden events only.
    if (graph->lifecycle != msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN) continue;
    for (const auto& node : graph->nodes()) {
      const auto* option = dynamic_cast<const GameEventOptionNode*>(node.get());
      const auto* result = dynamic_cast<const GameEventResultNode*>(node.get());
      // Only options and results carry a label here. At most one of the two casts can be set for a
      // plain option or result, and the label is taken from that one.
      if (option == nullptr && result == nullptr) continue;
      const std::string& label = option != nullptr ? option->optionTitle : result->title;
      // Placeholders are written in square brackets, as in [RoleId1], so an opening bracket
      // anywhere in the label is enough to fail.
      EXPECT_EQ(label.find('['), std::string::npos) << graph->graphId << " " << label;
      ++labels;
    }
  }
  // Shows that some labels were really examined.
  EXPECT_GT(labels, 0);
}

// The rice of a household's demand.
int Rice(const FamilyFactionHouseholdHelper::Demand& demand) {
  constexpr int kRice = 10001;
  // A household that asks for no rice has no entry, which counts as 0.
  const auto found = demand.find(kRice);
  return found != demand.end() ? found->second : 0;
}

// A member is sent to the old house and searches one of its two rooms.
TEST(EventWorldTest, ANewGameStartsTheOpeningTaskForItsHeadAndItIsPlayedToEachEnd) {
  GameEventManager& events = GameEventManager::Instance();
  struct Ending {
    bool male;
    int choice;
    std::string result;
    int item;
    int count;
  };
  // The study's vase is listed at the store's 800 copper: neither room is the one to search.
  constexpr int kVase = 40001;
  // The first room yields one vase and the second 800 of item 1. The first room's title depends on
  // whether the head is a man or a woman, the second room's does not.
  for (const Ending& ending : {Ending{true, 1, "书香犹在", kVase, 1}, Ending{true, 2, "旧库余财", 1, 800},
                               Ending{false, 1, "妆奁旧物", kVase, 1}, Ending{false, 2, "旧库余财", 1, 800}}) {
    SCOPED_TRACE(ending.result);
    const NotifyRecorder screen;
    // A new world for each ending, since the opening task comes only once in a game and the items
    // found would otherwise add up.
    const Family& clan = StartNewWorld({.male = ending.male, .openingTask = true});
    const int graphId = ending.male ? GameEventDefines::GuideGraphId_Male : GameEventDefines::GuideGraphId_Female;
    ASSERT_EQ(events.GetOpeningGuideGraphId(), graphId);
    GameEventInstance* task = events.GetActiveByGraphId(graphId);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Location1(), clan.centerPos()) << "its bubble stands on the clan's seat";
    // A negative countdown means that none is set, so the task does not run out.
    EXPECT_LT(task->CountdownRemaining(), 0) << "it waits as long as the player does";
    const std::int32_t id = task->InstanceId();

    const RoleBasic& sent = AddPerson({.surname = "沈", .name = "砚", .father = clan.leaderId()});
    // The two arts are added together, so that the later check can ask for a gain of one in total
    // without saying which of them rises.
    const int arts = sent.BaseProperty().calligraphy() + sent.BaseProperty().rites();
    const int before = ItemManager::Instance().GetCount(ending.item);
    // Measured after the searcher has joined the family, so that only the newcomer at the end
    // could still change it.
    const int riceBefore = Rice(FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(&clan));
    const std::vector<RoleId> participants{sent.id()};
    const GameEventOptionNode* search = events.GetOptions(graphId).at(0);
    // Committing comes first because it ties the participants to the task; the page entered next
    // names the searcher in its text.
    events.CommitOption(task, search, participants);
    const auto* house = dynamic_cast<const GameEventNarrativeNode*>(search->GetFirstFlowNode());
    ASSERT_NE(house, nullptr);
    events.EnterFlowNode(task, house);
    EXPECT_THAT(GameEventTextResolver::GetContext(task, house->text), testing::HasSubstr(sent.fullName()));
    // The page waits for a choice, so continuing from it leads nowhere yet.
    EXPECT_EQ(events.ContinueFlow(task, house), nullptr);
    // Choices are counted from 1 in the table above and from 0 in the list, so choice 2 is found
    // at index 1.
    const GameEventChoiceNode* room = house->GetChoiceNodes().at(static_cast<std::size_t>(ending.choice - 1));
    // The pick is stored under a key made from the page's own node id, which keeps the choices of
    // different pages apart.
    task->SetVar(GameEventKeys::ChoiceSelectedKey(house->NodeId()), std::int32_t{room->choiceId});
    const auto* found = dynamic_cast<const GameEventResultNode*>(room->GetFirstFlowNode());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->title, ending.result);
    events.EnterFlowNode(task, found);
    // A result has a single way on, and here it leads to the end node.
    const GameEventFlowNodeBase* end = events.ContinueFlow(task, found);
    ASSERT_NE(dynamic_cast<const GameEventEndNode*>(end), nullptr);
    events.EnterFlowNode(task, end);
    // The end node's side effects are applied before the instance is completed, while the task can
    // still be used for them.
    events.ApplyFlowSideEffects(task, end);
    events.CompleteInstance(id);

    // Only the difference counts, so whatever the new world already held of the item does not
    // matter.
    EXPECT_EQ(ItemManager::Instance().GetCount(ending.item) - before, ending.count);
    const RoleBasic& back = *RoleManager::Instance().GetRole(sent.id());
    // The first room raises the sum of the two arts by one, for example from 60 to 61; the second
    // leaves it as it was.
    EXPECT_EQ(back.BaseProperty().calligraphy() + back.BaseProperty().rites() - arts, ending.choice == 1 ? 1 : 0);
    EXPECT_TRUE(events.IsGraphFinished(graphId));
    EXPECT_EQ(events.TryActivate(events.GetOpeningGuideGraphId()), nullptr) << "the opening task comes once";

    // The old steward's child comes back with the searcher, grown, so that the steward's guide has the member it
    // speaks of; and the first year's rice stays the three shares that the ledger's guide names.
    const RoleBasic* child = RoleManager::Instance().GetRole(GuideManager::FindButlerCandidate());
    // The candidate is looked up by id in the role manager, and the assertion stops here if there
    // is none.
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->id(), sent.id());
    EXPECT_TRUE(child->isAdult());
    EXPECT_THAT(GameEventTextResolver::GetContext(task, found->text), testing::HasSubstr("老管家后人"));
    // One more mouth has joined since the first measurement, yet the demand must come out the
    // same.
    EXPECT_EQ(Rice(FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(&clan)), riceBefore);
  }
}

}  // namespace
}  // namespace qelmara
