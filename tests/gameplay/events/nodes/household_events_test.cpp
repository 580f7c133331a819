#include <gmock/gmock.h>

#include <vector>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/play_sudden.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/forget_event_rests.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"

// The year's unbidden events, played against the people of a real clan.
namespace qelmara {
namespace {

std::vector<const GameEventGraph*> YearlyEvents() {
  std::vector<const GameEventGraph*> graphs;
  for (const GameEventGraph* graph : GameEventManager::Instance().repository().AllGraphs()) {
    if (graph->IsSuddenAutoPoll() && graph->triggerPool == GameEventTriggerPool::MainRole) graphs.push_back(graph);
  }
  return graphs;
}

std::vector<RoleId> PeopleOf(const GameEventInstance& instance) {
  std::vector<RoleId> people;
  for (const RoleId id : {instance.RoleId1(), instance.RoleId2(), instance.RoleId3(), instance.RoleId4()}) {
    if (id != 0) people.push_back(id);
  }
  return people;
}

class HouseholdEventsTest : public testing::Test {
 protected:
  HouseholdEventsTest() : clan(StartNewWorld()) {}

  // Someone for every story: a married head and his old father, an old man and his two grown sons, young men and a
  // maiden, children, an official, a workshop, tenants and the graves of its forebears.
  void FillTheHouse() {
    clan.SetFamilyLevelId(GlobalDefines::TIER_乡绅);
    RoleBasic& head = LeaderOf(clan);
    head.SetAge(47);
    RoleProtocol::AcknowledgeKinship(head.id(), AddClanMember(clan, {.age = 70}).id(), 0,
                                     msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
    RoleBasic& wife = AddClanMember(clan, {.age = 40, .isMale = false});
    MarryProtocol::CompletePrimaryMarriage(head, wife, MarriageForm::TakeWife);
    const RoleId elder = AddClanMember(clan, {.age = 66}).id();
    for (const int age : {40, 37}) {
      RoleProtocol::AcknowledgeKinship(AddClanMember(clan, {.age = age}).id(), elder, 0,
                                       msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
    }
    for (const int age : {22, 19}) AddClanMember(clan, {.age = age, .parent = &head});
    AddClanMember(clan, {.age = 17, .isMale = false, .parent = &head});
    Replenish();
    RoleBasic& clerk = AddClanMember(clan, {.age = 38});
    CourtManager::Instance().AddOfficial(clerk.id(), OfficialType::Civil, 9);
    AddBranch(clan, "鲁", {58, 30}, true);
  }

  // What a story may take away: a sick child may die, a workshop burn down, a maiden be married off by the matchmaker,
  // and the purse for its dearest choice, which each story asks to be in hand before it comes.
  void Replenish() {
    ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 2000);
    for (const int age : {9, 2}) AddClanMember(clan, {.age = age, .parent = &LeaderOf(clan)});
    AddClanMember(clan, {.age = 18, .isMale = false, .parent = &LeaderOf(clan)});
    AddBuilding(&clan, economy::kMill);
  }

  // The events pick their people at random, so one draw may find no one who fits.
  GameEventInstance* Activate(int graphId) {
    ForgetEventRests();
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (GameEventInstance* instance = events.TryActivate(graphId)) return instance;
    }
    return nullptr;
  }

  Family& clan;
  GameEventManager& events = GameEventManager::Instance();
};

// A story that finds nobody in a full house, or that cannot be played to an end, never reaches the player.
TEST_F(HouseholdEventsTest, EveryYearlyEventFindsItsPeopleAndPlaysEachChoiceToAnEnd) {
  const std::vector<const GameEventGraph*> graphs = YearlyEvents();
  ASSERT_FALSE(graphs.empty());
  FillTheHouse();
  for (const GameEventGraph* graph : graphs) {
    SCOPED_TRACE(graph->graphId);
    EXPECT_GT(graph->restTurns, 0);
    const std::size_t options = events.repository().GetEntry(graph->graphId)->GetOptionNodes().size();
    EXPECT_GE(options, 2u);
    for (int option = 1; option <= static_cast<int>(options); ++option) {
      for (const int face : {kWin, kLose}) {
        SCOPED_TRACE(option);
        Replenish();
        GameEventInstance* instance = Activate(graph->graphId);
        ASSERT_NE(instance, nullptr);
        EXPECT_FALSE(PlaySuddenEvent(*instance, option, {face}).empty());
        EXPECT_TRUE(instance->Resolved());
      }
    }
  }
}

// The servants and the outer branches live their own lives; the year's stories are about the main house.
TEST_F(HouseholdEventsTest, NoYearlyEventIsAboutAServantOrAnOuterBranch) {
  FillTheHouse();
  AddBranch(clan, "欧阳", {44, 20, 17, 8}, true);
  AddBranch(clan, "沈", {70, 41, 21, 9});
  for (const GameEventGraph* graph : YearlyEvents()) {
    SCOPED_TRACE(graph->graphId);
    for (int draw = 0; draw < 20; ++draw) {
      ForgetEventRests();
      GameEventInstance* instance = events.TryActivate(graph->graphId);
      if (instance == nullptr) continue;
      for (const RoleId id : PeopleOf(*instance)) {
        // A match the matchmaker brings is of no clan yet.
        const RoleBasic* role = RoleManager::Instance().GetRole(id);
        if (role->familyId() != clan.familyId()) continue;
        EXPECT_TRUE(FamilyFactionHelper::IsMainHouseMember(role)) << id;
      }
      events.CompleteInstance(instance->InstanceId());
    }
  }
}

// A story of the year is set at home: a house whose people are all out in the world for the year has none of them, and
// its stories do not take the one who is away.
TEST_F(HouseholdEventsTest, NoYearlyEventTakesOneWhoIsAwayFromHome) {
  FillTheHouse();
  for (const RoleId id : clan.aliveRoleList()) RoleManager::Instance().GetRole(id)->SetSocialTrainDuty();
  for (const GameEventGraph* graph : YearlyEvents()) {
    SCOPED_TRACE(graph->graphId);
    ForgetEventRests();
    EXPECT_FALSE(events.CanActivate(graph->graphId));
  }
}

// Only a young man of the house who holds no office is offered the examination questions.
TEST_F(HouseholdEventsTest, TheExamFraudComesToAYoungScholarOfTheHouseOnly) {
  constexpr int kExamFraud = 30113;
  CourtManager::Instance().AddOfficial(LeaderOf(clan).id(), OfficialType::Civil, 8);
  AddBranch(clan, "欧阳", {44, 20}, true);
  AddBranch(clan, "沈", {41, 21});
  EXPECT_EQ(Activate(kExamFraud), nullptr);

  RoleBasic& son = AddClanMember(clan, {.age = 19, .parent = &LeaderOf(clan)});
  CourtManager::Instance().AddOfficial(son.id(), OfficialType::Civil, 9);
  EXPECT_EQ(Activate(kExamFraud), nullptr);

  const RoleBasic& scholar = AddClanMember(clan, {.age = 20, .parent = &LeaderOf(clan)});
  GameEventInstance* offer = Activate(kExamFraud);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->RoleId1(), scholar.id());
}

// The old hand who asks leave must be there: a house that has hired nobody hears no farewell.
TEST_F(HouseholdEventsTest, AnOldHandTakesHisLeaveOnlyWhereOneServes) {
  constexpr int kOldHandLeaves = 30179;
  LeaderOf(clan).SetAge(47);
  EXPECT_EQ(Activate(kOldHandLeaves), nullptr);
  AddBranch(clan, "鲁", {30, 8}, true);
  EXPECT_EQ(Activate(kOldHandLeaves), nullptr);
  AddBranch(clan, "鲍", {58}, true);
  EXPECT_NE(Activate(kOldHandLeaves), nullptr);
}

// A household matter that speaks of the house's silkworms, paddies, grain, pond, sty or schoolroom comes only to a
// house that has one: a young house of one paddy was told of its silkworm shed.
TEST_F(HouseholdEventsTest, AStoryOfTheEstateComesOnlyToAHouseThatHasWhatItSpeaksOf) {
  constexpr int kPaddy = 3001000;
  constexpr int kFishPond = 3002000;
  constexpr int kPigsty = 3003000;
  constexpr int kMulberry = 3005000;
  constexpr int kSorghum = 3006000;
  constexpr int kSchool = 9001000;
  RoleBasic& head = LeaderOf(clan);
  head.SetAge(40);
  RoleBasic& wife = AddClanMember(clan, {.age = 36, .isMale = false});
  MarryProtocol::CompletePrimaryMarriage(head, wife, MarriageForm::TakeWife);
  AddClanMember(clan, {.age = 9, .parent = &head});
  const struct {
    int graphId;
    int building;
  } stories[] = {
      {30244, kMulberry},  // the silkworm shed
      {30253, kFishPond},  // the fish gasping in the heat
      {30254, kPigsty},    // the sow farrowing in the snow
      {30191, kPaddy},     // the new rice
      {30187, kPaddy},     // the hens in the seedlings
      {30194, kPaddy},     // the ox lost on the river flats
      {30150, kPaddy},     // the plough ox
      {30203, kPaddy},     // the rice harvest feast
      {30156, kSorghum},   // old grain for the fair
      {30160, kSorghum},   // the wild boars in the crops
      {30210, kSorghum},   // the hand caught with the grain
      {30213, kSchool},    // the schoolroom's tutor
  };
  BuildInfoComponent& registry = BuildManager::Instance().buildInfoComponent();
  for (const BuildBasic* build : registry.GetBuilds()) {
    if (build->familyId() == clan.familyId() && build->buildType() != cfg::BuildType::家族宅邸) {
      registry.RemoveBuildInfo(build->unitId());
    }
  }
  for (const auto& [graphId, building] : stories) {
    SCOPED_TRACE(graphId);
    ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 2000);
    ForgetEventRests();
    EXPECT_FALSE(events.CanActivate(graphId));
    const BuildUnitId owned = AddBuilding(&clan, building).unitId();
    ForgetEventRests();
    EXPECT_TRUE(events.CanActivate(graphId));
    registry.RemoveBuildInfo(owned);
  }
}

// A great house read two of a year's three stories about one youth: a member one story is about is left to the year's
// others, and another who fits is taken in his place.
TEST_F(HouseholdEventsTest, AMemberOneStoryIsAboutIsLeftOutOfTheYearsOthers) {
  constexpr int kNightReading = 30207;  // a youth of the house up over his book
  constexpr int kQuarrel = 30206;       // a young man of the house and a neighbour's on a bridge
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  LeaderOf(clan).SetAge(47);
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 2000);
  const RoleId youth = AddClanMember(clan, {.age = 19}).id();
  ForgetEventRests();
  GameEventInstance* reading = events.TryActivate(kNightReading);
  ASSERT_NE(reading, nullptr);
  ASSERT_EQ(reading->RoleId1(), youth);
  EXPECT_FALSE(events.CanActivate(kQuarrel));
  const RoleId other = AddClanMember(clan, {.age = 20}).id();
  GameEventInstance* quarrel = events.TryActivate(kQuarrel);
  ASSERT_NE(quarrel, nullptr);
  EXPECT_EQ(quarrel->RoleId1(), other);
}

// One wife was in ten of a young house's seventeen years of stories: a member a story is about is left to the house's
// others for the next two years as well, and may be taken again in the third.
TEST_F(HouseholdEventsTest, AMemberOneStoryIsAboutIsLeftToOthersForTwoYearsMore) {
  constexpr int kNightReading = 30207;  // a youth of the house up over his book
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  LeaderOf(clan).SetAge(47);
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 2000);
  const RoleId youth = AddClanMember(clan, {.age = 19}).id();
  GameTurnManager& turns = GameTurnManager::Instance();
  turns.SetTurn(20);
  ForgetEventRests();
  GameEventInstance* reading = events.TryActivate(kNightReading);
  ASSERT_NE(reading, nullptr);
  ASSERT_EQ(reading->RoleId1(), youth);
  events.CompleteInstance(reading->InstanceId());
  for (const int turn : {21, 22, 23}) {
    SCOPED_TRACE(turn);
    turns.SetTurn(turn);
    RoleManager::Instance().roleFlagComponent().GameTurnStart();
    events.ForgetRests();
    EXPECT_EQ(events.CanActivate(kNightReading), turn == 23);
  }
}

// A great house met no story in one year of six after its hundredth, and a small house of a grown head more often than
// a young one: each has stories of its own that come only at its rank and only in a year that nothing else has filled
// yet; each finds its people in a full house and plays each choice to an end.
TEST_F(HouseholdEventsTest, AHousesOwnStoriesOfItsRankFillOnlyAYearWithNothingElse) {
  constexpr int kNightReading = 30207;
  const struct {
    std::vector<int> stories;
    int rank;
    int otherRank;
  } cases[] = {
      {{30271, 30272, 30273, 30274, 30275, 30276, 30277, 30278, 30279, 30280, 30281, 30282},
       GlobalDefines::TIER_望族,
       GlobalDefines::TIER_乡绅},
      {{30283, 30284, 30285, 30286, 30287}, GlobalDefines::TIER_乡绅, GlobalDefines::TIER_望族},
  };
  FillTheHouse();
  // An old lady for the Buddha's birthday, a young wife for the storeroom's keys, and a girl whose dowry her own mother
  // talks over.
  AddClanMember(clan, {.age = 68, .isMale = false});
  MarryProtocol::CompletePrimaryMarriage(AddClanMember(clan, {.age = 26}),
                                         AddClanMember(clan, {.age = 23, .isMale = false}), MarriageForm::TakeWife);
  RoleBasic& head = LeaderOf(clan);
  RoleId wife = 0;
  for (const RoleId id : clan.aliveRoleList()) {
    const RoleBasic* member = RoleManager::Instance().GetRole(id);
    if (!member->isMale() && member->yearAge() == 40) wife = id;
  }
  ASSERT_NE(wife, 0);
  RoleBasic& daughter = AddClanMember(clan, {.age = 16, .isMale = false, .parent = &head});
  RoleProtocol::AcknowledgeKinship(daughter.id(), head.id(), wife,
                                   msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  GameTurnManager& turns = GameTurnManager::Instance();
  int turn = 30;
  for (const auto& [stories, rank, otherRank] : cases) {
    for (const int graphId : stories) {
      SCOPED_TRACE(graphId);
      clan.SetFamilyLevelId(otherRank);
      turns.SetTurn(++turn);
      ForgetEventRests();
      EXPECT_FALSE(events.CanActivate(graphId)) << "a house of another rank has the stories of its own";
      clan.SetFamilyLevelId(rank);
      const GameEventGraph* graph = events.repository().GetGraph(graphId);
      ASSERT_NE(graph, nullptr);
      EXPECT_GT(graph->restTurns, 0);
      const std::size_t options = events.repository().GetEntry(graphId)->GetOptionNodes().size();
      EXPECT_EQ(options, 3u);
      for (int option = 1; option <= static_cast<int>(options); ++option) {
        for (const int face : {kWin, kLose}) {
          SCOPED_TRACE(option);
          turns.SetTurn(++turn);
          Replenish();
          GameEventInstance* instance = Activate(graphId);
          ASSERT_NE(instance, nullptr);
          EXPECT_FALSE(PlaySuddenEvent(*instance, option, {face}).empty());
          EXPECT_TRUE(instance->Resolved());
        }
      }
      turns.SetTurn(++turn);
      ForgetEventRests();
      ASSERT_NE(events.TryActivate(kNightReading), nullptr);
      EXPECT_FALSE(events.CanActivate(graphId)) << "the year already has a story";
    }
  }
}

}  // namespace
}  // namespace qelmara
