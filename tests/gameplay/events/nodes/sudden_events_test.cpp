#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "config/config_table.h"
#include "config/tables/tb_family_level.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/events/nodes/play_sudden.h"
#include "gameplay/families/npc_clans/family_lifecycle.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/forget_event_rests.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"

// Every authored sudden event, played to each of its ends through the manager and the session.
namespace qelmara {
namespace {

struct Ending {
  int option;
  std::vector<int> faces;
  std::string result;
  // What the end must have changed, given the instance that got there.
  std::function<void(const GameEventInstance&)> check = [](const GameEventInstance&) {};
};

struct Copper {
  int before = ItemManager::Instance().copper();
  int change() const { return ItemManager::Instance().copper() - before; }
};

int Influence() { return FamilyManager::Instance().myFamily()->influence(); }

RoleBasic* Role(RoleId id) { return RoleManager::Instance().GetRole(id); }

class SuddenEventsTest : public testing::Test {
 protected:
  // A purse for the dearest choice, which each story asks to be in hand before it comes.
  SuddenEventsTest() : clan(StartNewWorld()) { ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000); }

  // The events pick their people at random, so some draws find no one who fits.
  GameEventInstance* Activate(int graphId) {
    ForgetEventRests();
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (GameEventInstance* instance = events.TryActivate(graphId)) return instance;
    }
    return nullptr;
  }

  // Plays one end and gives the titles of the results passed.
  static std::vector<std::string> Play(GameEventInstance& instance, const Ending& ending) {
    return PlaySuddenEvent(instance, ending.option, ending.faces);
  }

  void PlayEachEnd(int graphId, const std::function<void()>& prepare, const std::vector<Ending>& endings) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(ending.result);
      prepare();
      GameEventInstance* instance = Activate(graphId);
      ASSERT_NE(instance, nullptr);
      EXPECT_TRUE(instance->IsSudden());
      // A price paid before the dice stands on a page of its own; the end is the last page.
      const std::vector<std::string> results = Play(*instance, ending);
      ASSERT_FALSE(results.empty());
      EXPECT_EQ(results.back(), ending.result);
      EXPECT_TRUE(instance->Resolved());
      EXPECT_EQ(events.GetInstance(instance->InstanceId()), nullptr);
      ending.check(*instance);
    }
  }

  Family& clan;
  GameEventManager& events = GameEventManager::Instance();
};

// A choice that goes straight to the dice shows "后有剧情" where its effects would stand, so a price that it takes
// whatever the dice say waits on a page of its own after it, where the choice shows it before it is tapped.
TEST_F(SuddenEventsTest, NoChoiceThatGoesStraightToTheDiceTakesAnything) {
  for (const GameEventGraph* graph : events.repository().AllGraphs()) {
    if (graph->lifecycle != msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN) continue;
    const GameEventEntryNode* entry = events.repository().GetEntry(graph->graphId);
    if (entry == nullptr) continue;
    for (const GameEventOptionNode* option : entry->GetOptionNodes()) {
      if (dynamic_cast<const GameEventRollNode*>(option->GetFirstFlowNode()) == nullptr) continue;
      EXPECT_THAT(option->GetModifyNodes(), testing::IsEmpty()) << graph->graphId << " " << option->optionTitle;
    }
  }
}

// Paid work may be given by any neighbour, the greatest house included, whose rank raises every need; a worker of
// modest arts must still stand a fair chance at each check it may bring, or the choice is a loss taken blind.
TEST_F(SuddenEventsTest, EveryCheckOfPaidWorkCanBeWonAtTheGreatestHouse) {
  float hardest = 0.0f;
  for (const auto& level : Table<cfg::TbFamilyLevel>().DataList())
    hardest = std::max(hardest, level.RollDifficultyFactor);
  ASSERT_GT(hardest, 1.0f);
  for (const int graphId : GlobalDefines::打工触发突发事件GraphIds) {
    const GameEventGraph* graph = events.repository().GetGraph(graphId);
    ASSERT_NE(graph, nullptr) << graphId;
    int rolls = 0;
    for (const auto& node : graph->nodes()) {
      const auto* roll = dynamic_cast<const GameEventRollNode*>(node.get());
      if (roll == nullptr) continue;
      ++rolls;
      int need = 0;
      for (const GameEventSixArtsReq& req : roll->GetNeededSixArts()) need += req.value;
      const int difficulty = static_cast<int>(std::floor(static_cast<float>(need) * hardest));
      const int worker = 2 * static_cast<int>(roll->GetNeededSixArts().size());
      EXPECT_GE(GameEventRollJudgment::EstimateSuccessRatePercent(worker, difficulty), 30) << graphId << " " << need;
    }
    EXPECT_GT(rolls, 0) << graphId;
  }
}

TEST_F(SuddenEventsTest, EveryAuthoredEventLoads) {
  for (int graphId = 30101; graphId <= 30108; ++graphId) {
    const GameEventGraph* graph = events.repository().GetGraph(graphId);
    ASSERT_NE(graph, nullptr) << graphId;
    EXPECT_TRUE(graph->IsSuddenAutoPoll()) << graphId;
    EXPECT_EQ(graph->triggerPool, GameEventTriggerPool::MainRole) << graphId;
    const GameEventEntryNode* entry = events.repository().GetEntry(graphId);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->title.empty());
    EXPECT_GE(entry->GetOptionNodes().size(), 2u) << graphId;
  }
}

TEST_F(SuddenEventsTest, TheYearsBringThemUnbidden) {
  PassYears(12);
  std::vector<int> started;
  for (const GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    const GameEventGraph* graph = events.repository().GetGraph(instance->GraphId());
    if (graph != nullptr && graph->triggerPool == GameEventTriggerPool::MainRole)
      started.push_back(instance->GraphId());
  }
  EXPECT_FALSE(started.empty());
  // Each waits, unresolved, for the player; its graph is not started twice meanwhile.
  EXPECT_EQ(std::set<int>(started.begin(), started.end()).size(), started.size());
  EXPECT_GE(events.CountUnresolvedSudden(), static_cast<int>(started.size()));
}

TEST_F(SuddenEventsTest, ASickChild) {
  Copper copper;
  const auto prepare = [&] {
    RoleBasic& parent = AddClanMember(clan, {.age = 32});
    AddClanMember(clan, {.age = 4, .parent = &parent});
    copper = {};
  };
  PlayEachEnd(30101, prepare,
              {{1, {}, "妙手回春", [&](const auto&) { EXPECT_EQ(copper.change(), -600); }},
               {2, {kWin}, "药到病除", [&](const auto&) { EXPECT_EQ(copper.change(), 0); }},
               {2,
                {kLose},
                "病势缠绵",
                [&](const GameEventInstance& e) {
                  EXPECT_EQ(copper.change(), -200);
                  EXPECT_TRUE(Role(e.RoleId2())->HasTrait(8032));
                }},
               {3, {kWin}, "上上签"},
               {3, {kLose}, "回天乏术", [&](const GameEventInstance& e) {
                  // The child dies once no event screen is open; none is here.
                  EXPECT_TRUE(Role(e.RoleId2())->isDead());
                }}});
}

TEST_F(SuddenEventsTest, AFireInAWorkshop) {
  std::vector<BuildUnitId> mills;
  const auto prepare = [&] { mills.push_back(AddBuilding(&clan, economy::kMill).unitId()); };
  const auto standing = [&](const GameEventInstance& e) {
    return BuildManager::Instance().GetBuild(static_cast<BuildUnitId>(e.BuildUnitId1())) != nullptr;
  };
  PlayEachEnd(30102, prepare,
              {{1, {kWin}, "火势扑灭", [&](const auto& e) { EXPECT_TRUE(standing(e)); }},
               {1, {kLose}, "救之不及", [&](const auto& e) { EXPECT_FALSE(standing(e)); }},
               {2, {}, "众人拾柴", [&](const auto& e) { EXPECT_TRUE(standing(e)); }},
               {3, {}, "付之一炬", [&](const auto& e) { EXPECT_FALSE(standing(e)); }}});
}

TEST_F(SuddenEventsTest, AWanderingMonk) {
  int influence = 0;
  const auto prepare = [&] { influence = Influence(); };
  PlayEachEnd(30103, prepare,
              {{1,
                {kWin},
                "善缘",
                [&](const auto&) {
                  EXPECT_EQ(ItemManager::Instance().GetCount(40009), 1);
                  EXPECT_EQ(Influence() - influence, 10);
                }},
               {1, {kLose}, "萍水相逢"},
               {2, {kWin}, "醍醐灌顶"},
               {2, {kLose}, "鸡同鸭讲"},
               {3, {}, "闭门谢客", [&](const auto&) { EXPECT_EQ(Influence() - influence, -10); }}});
}

TEST_F(SuddenEventsTest, AFlood) {
  int influence = 0;
  Copper copper;
  const auto prepare = [&] {
    influence = Influence();
    copper = {};
  };
  PlayEachEnd(30104, prepare,
              {{1, {}, "活人无数", [&](const auto&) { EXPECT_EQ(Influence() - influence, 20); }},
               {2, {kWin}, "力挽狂澜", [&](const auto&) { EXPECT_EQ(Influence() - influence, 15); }},
               {2, {kLose}, "功亏一篑", [&](const auto&) { EXPECT_EQ(copper.change(), -400); }},
               {3, {}, "独善其身", [&](const auto&) { EXPECT_EQ(copper.change(), -200); }},
               // Its screen asks for an advertisement first; the session knows nothing of it.
               {4, {}, "雨过天晴", [&](const auto&) { EXPECT_EQ(Influence() - influence, 10); }}});
}

TEST_F(SuddenEventsTest, AWindfall) {
  Copper copper;
  const auto prepare = [&] { copper = {}; };
  PlayEachEnd(30105, prepare,
              {{1, {}, "闷声发财", [&](const auto&) { EXPECT_EQ(copper.change(), 1200); }},
               {2, {kWin}, "拾金不昧", [&](const auto&) { EXPECT_EQ(copper.change(), 400); }},
               {2, {kLose}, "石沉大海", [&](const auto&) { EXPECT_EQ(copper.change(), 0); }},
               {3, {}, "仗义疏财"}});
}

TEST_F(SuddenEventsTest, AQuarrelBetweenBrothers) {
  const auto prepare = [&] {
    const RoleId father = AddClanMember(clan, {.age = 62}).id();
    for (const int age : {34, 31}) {
      RoleProtocol::AcknowledgeKinship(AddClanMember(clan, {.age = age}).id(), father, 0,
                                       msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
    }
  };
  const auto friends = [](const GameEventInstance& e) {
    return RoleManager::Instance().GetRole(e.RoleId1())->IsFriend(e.RoleId2());
  };
  const auto enemies = [](const GameEventInstance& e) { return RoleProtocol::IsEnemy(e.RoleId1(), e.RoleId2()); };
  PlayEachEnd(30106, prepare,
              {{1, {kWin}, "兄友弟恭", [&](const auto& e) { EXPECT_TRUE(friends(e)); }},
               {1, {kLose}, "不欢而散", [&](const auto& e) { EXPECT_TRUE(enemies(e)); }},
               {2, {}, "各得其所"},
               {3, {}, "嫌隙已生", [&](const auto& e) { EXPECT_TRUE(enemies(e)); }}});
}

TEST_F(SuddenEventsTest, ABanditRaid) {
  Copper copper;
  const auto prepare = [&] { copper = {}; };
  PlayEachEnd(30107, prepare,
              {{1, {kWin}, "大破匪众", [&](const auto&) { EXPECT_EQ(copper.change(), 500); }},
               {1,
                {kLose},
                "寡不敌众",
                [&](const GameEventInstance& e) {
                  EXPECT_EQ(copper.change(), -800);
                  EXPECT_TRUE(Role(e.RoleId1())->HasTrait(8006));
                }},
               {2, {}, "花钱买平安", [&](const auto&) { EXPECT_EQ(copper.change(), -500); }},
               {3, {kWin}, "官兵赶到"},
               {3, {kLose}, "远水难救近火", [&](const auto&) { EXPECT_EQ(copper.change(), -600); }}});
}

TEST_F(SuddenEventsTest, AMatchmakersVisit) {
  const auto prepare = [&] { AddClanMember(clan, {.age = 18, .isMale = false}); };
  const auto married = [](const GameEventInstance& e) { return Role(e.RoleId1())->isMarry(); };
  PlayEachEnd(30108, prepare,
              {{1, {kWin}, "佳偶天成", [&](const auto& e) { EXPECT_TRUE(married(e)); }},
               {1, {kLose}, "有缘无分", [&](const auto& e) { EXPECT_FALSE(married(e)); }},
               {2, {kWin}, "佳偶天成", [&](const auto& e) { EXPECT_TRUE(married(e)); }},
               {2, {kLose}, "另有隐情", [&](const auto& e) { EXPECT_FALSE(married(e)); }},
               {3, {}, "婉言谢绝"}});
}

// A man who would keep the clan's books: tested, he teaches the head or runs off with the advance; commended
// elsewhere, he spreads the clan's name.
TEST_F(SuddenEventsTest, AStewardsApplicant) {
  Copper copper;
  int influence = 0;
  int reckoning = 0;
  const auto prepare = [&] {
    copper = {};
    influence = Influence();
    reckoning = Role(clan.leaderId())->GetAttr(cfg::AttrType::数);
  };
  const auto learnt = [&](const GameEventInstance& e) {
    EXPECT_EQ(e.RoleId1(), clan.leaderId());
    return Role(e.RoleId1())->GetAttr(cfg::AttrType::数) - reckoning;
  };
  PlayEachEnd(GameEventDefines::GraphId_应聘管事, prepare,
              {{1,
                {kWin},
                "真才实学",
                [&](const auto& e) {
                  EXPECT_EQ(copper.change(), -200);
                  EXPECT_EQ(learnt(e), 2);
                }},
               {1,
                {kLose},
                "鱼目混珠",
                [&](const auto& e) {
                  EXPECT_EQ(copper.change(), -300);
                  EXPECT_EQ(learnt(e), 0);
                }},
               {2,
                {},
                "荐贤得名",
                [&](const auto&) {
                  EXPECT_EQ(copper.change(), -50);
                  EXPECT_EQ(Influence() - influence, 10);
                }},
               {3, {}, "送客出门", [&](const auto&) {
                  EXPECT_EQ(copper.change(), 0);
                  EXPECT_EQ(Influence(), influence);
                }}});
}

// Each end against a clan of its own, since a clan at war with the player cannot invade again.
TEST_F(SuddenEventsTest, EachAnswerToANeighboursInvasionEndsItsOwnWay) {
  std::vector<Family*> rivals;
  for (Family* family : FamilyManager::Instance().GetFamilies()) {
    if (family->IsNpcEstate() && !family->IsDestroyed() && family->HoldsLand()) rivals.push_back(family);
  }
  const std::vector<Ending> endings{
      {1, {}, "两军对垒"}, {2, {}, "破财息兵"}, {3, {kWin}, "化干戈为玉帛"}, {3, {kLose}, "和议不成"}};
  ASSERT_GE(rivals.size(), endings.size());
  GameTurnManager::Instance().SetTurn(FamilyWarDefines::NpcAttackPlayerUnlockYear);
  std::vector<std::string> openings;
  const int wars[] = {FamilyWarDefines::WarType_邻族犯境, 0, 0, FamilyWarDefines::WarType_邻族犯境};
  const int copperSpent[] = {0, -1000, -200, -200};
  for (std::size_t i = 0; i < endings.size(); ++i) {
    SCOPED_TRACE(endings[i].result);
    Family& rival = *rivals[i];
    rival.TryModifyGrace(-200);
    FamilyArmyHelper::SetTroopCount(&rival, FamilyArmyHelper::GetTroopCount(&clan));
    const int grace = rival.grace();
    // As the yearly pass starts it for a clan that turns on the player.
    GameEventInstance* invasion = events.TryActivate(GameEventDefines::GraphId_邻族犯境,
                                                     GameEventActivationContext{.FamilyId1 = rival.familyId()});
    ASSERT_NE(invasion, nullptr);
    EXPECT_EQ(invasion->RoleId1(), clan.leaderId());
    const std::string opening = GameEventTextResolver::GetContext(
        invasion, events.repository().GetEntry(invasion->GraphId())->NarrativeTextOf(invasion));
    EXPECT_THAT(opening, testing::HasSubstr(
                             GameEventTextResolver::FormatRich(rival.fullName(), GameEventTextResolver::FamilyColor)));
    if (i == 0) {
      EXPECT_THAT(opening, testing::HasSubstr("这些年人丁兴旺，田亩却不够分"));
    }
    // The pass keeps no rest for the story, so each invasion in a row is told another way.
    for (const std::string& earlier : openings) EXPECT_NE(opening.substr(opening.find("</color>")), earlier);
    openings.push_back(opening.substr(opening.find("</color>")));
    EXPECT_EQ(events.CountUnresolvedSudden(), 1);

    const Copper copper;
    const std::vector<std::string> results = Play(*invasion, endings[i]);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), endings[i].result);
    EXPECT_FALSE(events.HasUnresolvedSudden());
    EXPECT_EQ(FamilyWarProtocol::GetActiveWarTypeId(&rival), wars[i]);
    EXPECT_EQ(copper.change(), copperSpent[i]);
    if (wars[i] == 0) {
      EXPECT_GT(rival.grace(), grace) << "a clan bought off or talked round warms to the player";
    }
  }
  // The wars wait on the main screen until they are fought.
  EXPECT_EQ(FamilyWarProtocol::CollectActiveWars().size(), 2u);
}

// The tribute costs 威望, and at a rank's floor that drops the rank and the land it may hold: the option's lines say
// so before the tap, beside the loss itself.
TEST_F(SuddenEventsTest, TributeToAnInvaderWarnsOfTheRankBeforeItIsChosen) {
  Family* rival = nullptr;
  for (Family* family : FamilyManager::Instance().GetFamilies()) {
    if (family->IsNpcEstate() && !family->IsDestroyed() && family->HoldsLand()) rival = family;
  }
  ASSERT_NE(rival, nullptr);
  GameEventInstance* invasion = events.TryActivate(GameEventDefines::GraphId_邻族犯境,
                                                   GameEventActivationContext{.FamilyId1 = rival->familyId()});
  ASSERT_NE(invasion, nullptr);
  const std::vector<const GameEventOptionNode*> options = events.GetOptions(GameEventDefines::GraphId_邻族犯境);
  const auto tribute = std::ranges::find_if(options, [](const auto* o) { return o->optionTitle == "纳贡求和"; });
  ASSERT_NE(tribute, options.end());
  std::vector<std::string> lines;
  {
    const GameEventEvalScope scope(invasion);
    for (const GameEventModifyBase* modify : (*tribute)->GetModifyNodes()) {
      if (modify->showTips && !modify->GetModifyText().empty()) lines.push_back(modify->GetModifyText());
    }
  }
  EXPECT_THAT(lines, testing::Contains("失去 10 点家族威望"));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("门第")));
}

// An invader can die out before the player answers; its war could not start, so it is withdrawn.
TEST_F(SuddenEventsTest, AnInvasionByAClanThatHasFallenIsWithdrawn) {
  Family* rival = nullptr;
  for (Family* family : FamilyManager::Instance().GetFamilies()) {
    if (family->IsNpcEstate() && !family->IsDestroyed() && family->HoldsLand()) rival = family;
  }
  ASSERT_NE(rival, nullptr);
  GameEventManager& events = GameEventManager::Instance();
  ASSERT_NE(events.TryActivate(GameEventDefines::GraphId_邻族犯境,
                               GameEventActivationContext{.FamilyId1 = rival->familyId()}),
            nullptr);
  NeighborInvasionWarPass::WithdrawFallenInvasions();
  ASSERT_EQ(events.CountUnresolvedSudden(), 1) << "a standing clan's invasion stays";

  FamilyLifecycle::SealDestroyed(*rival);
  EXPECT_EQ(events.CountUnresolvedSudden(), 0);
}

}  // namespace
}  // namespace qelmara
