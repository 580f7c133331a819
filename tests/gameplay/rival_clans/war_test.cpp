/*
 * Fights the wars between the player and a neighbouring clan, and between two clans of the
 * computer, on a small hand-made map. A war is declared by the player or started by the system,
 * OpenWarBattle settles it, and the tests then read land, grace, copper, troops and the tips
 * shown. Troop counts decide the battles, so these outcomes need no luck. Whether a clan attacks
 * at all is drawn at random, so those tests repeat the yearly pass and count, or run it until an
 * attack comes. Invasions of the player arrive as events, whose graphs must be loaded first.
 */
#include <gmock/gmock.h>

#include <optional>

#include "base/routines/frame_clock.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/battle_simulator.h"
#include "gameplay/rival_clans/war/battle_ui_param.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"
#include "gameplay/roles/role_basic.h"
#include "support/recorders/notify_recorder.h"
#include "support/recorders/succession_recorder.h"
#include "support/test_clans.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using test_map::kHome;

// The player holds the home and the plot west of it; the rival lies further west, touching the plot.
class WarTest : public testing::Test {
 protected:
  void SetUp() override {
    player_ = &test_map::SetUp();
    FamilyManager::Instance().AddPos(player_->familyId(), test_map::kPlot);
    // The first cell is the clan's seat, which a lost war leaves to it: of these four only three
    // can be taken.
    rival_ = &MakeRivalClan({.surname = "王", .cells = {{1, 4}, {2, 4}, {2, 5}, {2, 3}}});
    // Done last, once both clans hold their land, so that the graph is built from the final
    // borders.
    FamilyManager::Instance().RebuildFamilyProximityGraph();
  }

  // Who wins is fixed by the troops alone: an army of 0 loses at once.
  void Armies(int player, int rival) {
    FamilyArmyHelper::SetTroopCount(player_, player);
    FamilyArmyHelper::SetTroopCount(rival_, rival);
  }

  FamilyId rivalId() const { return rival_->familyId(); }

  // lastTip is the latest tip alone, so each check of it has to follow directly on the call that
  // raised it.
  NotifyRecorder screen_;
  Family* player_ = nullptr;
  Family* rival_ = nullptr;
};

TEST_F(WarTest, ABorderConflictRunsFromItsPretextThroughTheBattleToTheSeizedLand) {
  const auto& infiltration = FamilyManager::Instance().infiltrationInteractActions();
  // Grace and troops play no part yet: without a pretext a border conflict is refused outright.
  EXPECT_FALSE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_边界冲突));
  EXPECT_EQ(screen_.lastTip(), "无合法借口");

  rival_->Npc()->SetInfiltration(60);
  ASSERT_TRUE(infiltration.TryExecute(FamilyClanInteractCondUtil::InfiltrationInteractBorderConflictId, rivalId()));
  // Making the pretext costs 40 infiltration: 60 - 40 = 20.
  EXPECT_EQ(rival_->infiltration(), 20);
  EXPECT_TRUE(FamilyWarProtocol::HasCasusBelli(rival_, FamilyWarDefines::WarType_边界冲突));
  // Filled up again so that the second try is refused for the pretext already held and not for
  // want of infiltration.
  rival_->Npc()->SetInfiltration(60);
  EXPECT_FALSE(infiltration.TryExecute(FamilyClanInteractCondUtil::InfiltrationInteractBorderConflictId, rivalId()));
  EXPECT_EQ(screen_.lastTip(), "已有合法借口");
  EXPECT_EQ(rival_->infiltration(), 60) << "a refusal spends nothing";

  rival_->Npc()->SetGrace(40);
  ASSERT_TRUE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_边界冲突));
  EXPECT_EQ(screen_.lastTip(), "已宣战");
  // The declaration costs 50 grace, 40 - 50 = -10, and uses up the pretext.
  EXPECT_EQ(rival_->grace(), -10);
  EXPECT_FALSE(FamilyWarProtocol::HasCasusBelli(rival_, FamilyWarDefines::WarType_边界冲突)) << "the pretext is spent";
  EXPECT_TRUE(FamilyManager::Instance().PlayerHasDeclaredWar());
  ASSERT_EQ(FamilyWarProtocol::CollectActiveWars().size(), 1u);
  // One war at a time with a clan, whatever its type: the running border conflict blocks a vassal
  // war too.
  EXPECT_FALSE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_附庸战争));
  EXPECT_EQ(screen_.lastTip(), "与该世家已有进行中的战争");

  // Without a battle screen the battle is fought at once and reported in a notice.
  struct : IWarBattlePresenter {
    bool ShowWarBattle(const BattleUIParam& param) override {
      // Copied out of the call so that the test can fire onFinished later. Returning false says
      // that no screen took the battle, which makes OpenWarBattle settle it before it returns.
      shown = param;
      return false;
    }
    std::optional<BattleUIParam> shown;
  } noScreen;
  FamilyWarProtocol::SetBattlePresenter(&noScreen);
  Armies(100, 0);
  FamilyWarProtocol::OpenWarBattle(rivalId());
  // The presenter is a local of this test, so it is taken out again before it goes out of scope.
  FamilyWarProtocol::SetBattlePresenter(nullptr);
  EXPECT_TRUE(FamilyWarProtocol::CollectActiveWars().empty());
  // Victory costs another 30 grace on top of the declaration: -10 - 30 = -40.
  EXPECT_EQ(rival_->grace(), -40);
  // Looked for among all the tips, as the win need not be the last one shown.
  EXPECT_THAT(screen_.tips, testing::Contains("战争胜利，夺回 3 块土地"));
  EXPECT_THAT(rival_->posList(), testing::ElementsAre(Cell{1, 4})) << "every cell but the seat";
  EXPECT_TRUE(player_->ExistPos({2, 4}));
  ASSERT_TRUE(screen_.notify.has_value());
  EXPECT_EQ(screen_.notify->title, "边界冲突");
  EXPECT_THAT(screen_.notify->content, testing::StartsWith("胜利 · 剩余 100 人"));

  // A late result of the war already settled changes nothing.
  ASSERT_TRUE(noScreen.shown.has_value());
  // Had this result been applied, the player's army would drop from 100 to the 5 it reports.
  noScreen.shown->onFinished({.outcome = BattleOutcome::AWin, .troopARemain = 5, .troopBRemain = 5});
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(player_), 100);
}

// The steward of a building on land that goes to another clan stays with their own clan, and the building forgets them.
TEST_F(WarTest, CededLandTakesItsBuildingButNotTheMemberWhoRanIt) {
  BuildBasic& farm = test_map::Put(test_map::kFarm, test_map::kPlot);
  RoleBasic& steward = AddClanMember(*player_);
  // Sets both ends of the link, the member's managed building and the building's leader. Both have
  // to be cleared when the land goes.
  BuildProtocol::AddLeader(farm.unitId(), steward.id());
  // Checked first, so that the zero after the transfer means the link was cut and not that it was
  // missing all along.
  ASSERT_EQ(steward.managedBuildingUnitId(), farm.unitId());

  // The arguments are giver, receiver and cell. The building changes clan along with the ground it
  // stands on.
  ASSERT_TRUE(MapProtocol::TransferPos(player_->familyId(), rivalId(), test_map::kPlot));
  EXPECT_EQ(farm.familyId(), rivalId());
  EXPECT_EQ(steward.managedBuildingUnitId(), 0);
  EXPECT_EQ(BuildManager::Instance().GetIndustryNodeBuild(farm.unitId())->leaderId(), 0);
}

TEST_F(WarTest, AVassalWarThatIsLostCostsCopperAndOneThatIsWonBringsTribute) {
  rival_->Npc()->SetGrace(0);
  EXPECT_FALSE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_附庸战争));
  EXPECT_EQ(screen_.lastTip(), "目标地块须不超过3块") << "four cells are too many";
  // Takes one cell off the rival, 4 - 1 = 3, which is just within the limit. No pretext is made
  // for this type of war.
  MapProtocol::TransferPos(rivalId(), player_->familyId(), {2, 3});
  ASSERT_TRUE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_附庸战争));

  test_map::SetCopper(10000);
  Armies(0, 100);
  FamilyWarProtocol::OpenWarBattle(rivalId());
  // The full 30,000 is charged even though only 10,000 is there, so the purse goes into debt:
  // 10,000 - 30,000 = -20,000.
  EXPECT_EQ(test_map::Copper(), -20000);
  EXPECT_EQ(screen_.lastTip(), "战争失败，赔偿 30,000 铜币");
  EXPECT_FALSE(FamilyVassalHelper::IsVassalOfPlayer(rival_));

  // A lost war leaves no wait behind it, so the player can declare again in the same turn.
  ASSERT_TRUE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_附庸战争));
  Armies(100, 0);
  FamilyWarProtocol::OpenWarBattle(rivalId());
  EXPECT_TRUE(FamilyVassalHelper::IsVassalOfPlayer(rival_));
  EXPECT_EQ(screen_.lastTip(), "战争胜利，该族已沦为附庸");
  EXPECT_FALSE(FamilyWarProtocol::TryDeclareWar(rivalId(), FamilyWarDefines::WarType_边界冲突));
  EXPECT_EQ(screen_.lastTip(), "该族已是附庸，不可再宣战");

  rival_->SetFamilyLevelId(4);
  // The purse is in debt from the lost war, so the tribute is measured as a difference and not as
  // a balance.
  const int before = test_map::Copper();
  EXPECT_EQ(FamilyVassalHelper::SettleAnnualTributeToPlayer(), 3500);
  EXPECT_EQ(test_map::Copper(), before + 3500);
  // The same transfer goes through in the test of the ceded farm. Here it is refused only because
  // the receiver is now the player's vassal.
  EXPECT_FALSE(MapProtocol::TransferPos(player_->familyId(), rivalId(), test_map::kPlot));
  EXPECT_EQ(screen_.lastTip(), "附庸不得侵占宗主土地");
}

TEST_F(WarTest, AnInvasionIsStartedBySystemAndALostDefenceCedesOneCell) {
  // Turn 5 lies well before the year from which clans may attack the player. StartSystemWar does
  // not apply that gate, so whoever calls it has to.
  GameTurnManager::Instance().SetTurn(5);
  ASSERT_TRUE(FamilyWarProtocol::StartSystemWar(rivalId(), FamilyWarDefines::WarType_邻族犯境));
  // Starting the war already marks the rival as resting, before any battle is fought.
  EXPECT_TRUE(FamilyWarProtocol::IsInOffensiveWarRest(rival_));
  // An active war that the system started does not count as one the player declared.
  EXPECT_FALSE(FamilyManager::Instance().PlayerHasDeclaredWar());
  EXPECT_EQ(FamilyWarProtocol::SystemWarRefusal(rivalId(), FamilyWarDefines::WarType_邻族犯境),
            "与该世家已有进行中的战争");
  EXPECT_FALSE(FamilyWarProtocol::StartSystemWar(rivalId(), FamilyWarDefines::WarType_邻族犯境));

  Armies(0, 100);
  FamilyWarProtocol::OpenWarBattle(rivalId());
  EXPECT_EQ(screen_.lastTip(), "御边失利，割让 1 块土地");
  // The cell lost is the plot that borders the rival, not the home behind it.
  EXPECT_TRUE(rival_->ExistPos(test_map::kPlot));
  // An army that meets no troops loses none, so the winner keeps all 100.
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(rival_), 100);
  EXPECT_TRUE(FamilyWarProtocol::CollectActiveWars().empty());
}

TEST_F(WarTest, RestAndProgressGateTheAttacks) {
  // The gate opens in turn 60 itself: 59 is still too early.
  GameTurnManager::Instance().SetTurn(59);
  EXPECT_FALSE(FamilyWarProtocol::CanNpcAttackPlayerByProgress());
  GameTurnManager::Instance().SetTurn(60);
  EXPECT_TRUE(FamilyWarProtocol::CanNpcAttackPlayerByProgress());

  GameTurnManager::Instance().SetTurn(30);
  // The rest lasts ten turns from the marked one. Marked in 30, the clan rests through 39 and is
  // free again in 40.
  FamilyWarProtocol::MarkOffensiveWarYear(rival_);
  GameTurnManager::Instance().SetTurn(39);
  EXPECT_TRUE(FamilyWarProtocol::IsInOffensiveWarRest(rival_));
  GameTurnManager::Instance().SetTurn(40);
  EXPECT_FALSE(FamilyWarProtocol::IsInOffensiveWarRest(rival_));
}

// The invasion of the player is an event of the game's own graphs.
void LoadEventGraphs() {
  GameEventManager& events = GameEventManager::Instance();
  events.LoadGraphsAsync();
  // Loading moves on only as frames are stepped. The assertion inside the loop keeps a failed load
  // from spinning here without end.
  while (!events.IsGraphsLoaded()) {
    ASSERT_FALSE(events.HasGraphLoadFailed());
    FrameClock::Step();
  }
}

// The invasion of the player by the clan that waits to be answered; null when there is none.
GameEventInstance* PendingInvasion(FamilyId clan) {
  for (GameEventInstance* event :
       GameEventManager::Instance().GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    // Other sudden events may be waiting in the same list, and an answered invasion may still be
    // in it, so graph, clan and state are all checked.
    if (event->GraphId() == FamilyWarDefines::NeighborInvasionGraphId && event->FamilyId1() == clan &&
        !event->Resolved()) {
      return event;
    }
  }
  return nullptr;
}

// Each trial is a year of its own, ten after the last, so that no rest holds the clan back.
TEST_F(WarTest, ANeighbourTurnsOnThePlayerTheLessTheMoreItOwesHim) {
  // The pass raises its invasion as an event, so the graphs must be in place before the first run.
  LoadEventGraphs();
  Armies(0, 100);
  struct Case {
    int grace;
    // Bounds on a random count. At -50 grace every one of the 200 trials brings an invasion and at
    // 80 none does. Between them the bands leave room for chance: at 0 grace the band of 100 to
    // 140 lies around 120, or 60 in a hundred.
    int least, most;  // invasions in 200 years
  };
  // Runs on through all five cases without starting over, so the rest earned in one case cannot
  // reach into the next.
  int turn = FamilyWarDefines::NpcAttackPlayerUnlockYear;
  for (const Case c : {Case{-50, 200, 200}, Case{0, 100, 140}, Case{40, 39, 77}, Case{79, 0, 6}, Case{80, 0, 0}}) {
    rival_->Npc()->Proto().set_grace(c.grace);
    int invasions = 0;
    for (int trial = 0; trial < 200; ++trial, turn += 10) {
      GameTurnManager::Instance().SetTurn(turn);
      NeighborInvasionWarPass::Run();
      if (GameEventInstance* invasion = PendingInvasion(rivalId())) {
        ++invasions;
        // An unanswered invasion holds back the next one, so each is closed before the following
        // trial.
        GameEventManager::Instance().CompleteInstance(invasion->InstanceId());
      }
    }
    EXPECT_GE(invasions, c.least) << c.grace;
    EXPECT_LE(invasions, c.most) << c.grace;
  }
}

// Before the sixtieth year no clan turns on the player, so the rival's only war is with its other neighbour, whose
// army of none cannot strike first.
TEST_F(WarTest, AClanAttacksAnotherAtOnceAndBothChroniclesTellIt) {
  Family& east = MakeRivalClan({.surname = "赵", .cells = {{0, 4}, {0, 5}, {0, 3}}});
  // The new clan came after SetUp had built the graph, so its border with the rival is unknown
  // until this second build.
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  Armies(0, 200);
  FamilyArmyHelper::SetTroopCount(&east, 0);
  GameTurnManager::Instance().SetTurn(1);
  // The turn stands still and the loop only repeats the draw, stopping at the rival's first entry.
  // The limit of 1000 ends the test with a failure below instead of a hang.
  for (int year = 0; year < 1000 && rival_->chronicleEntries().empty(); ++year) NeighborInvasionWarPass::Run();
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(rival_), 200);
  // The rival began with 4 cells, and the defender can lose two of its three.
  const int taken = static_cast<int>(rival_->posList().size()) - 4;
  EXPECT_EQ(taken, 2) << "every cell of the defender but its seat";
  ASSERT_EQ(rival_->chronicleEntries().size(), 1u);
  // Both clans hold a record of the same war, and each is worded from the side of the clan it is
  // formatted for.
  EXPECT_EQ(FamilyChronicleUtils::FormatRecord(rival_->chronicleEntries()[0], rival_),
            "点齐部曲进犯" + east.fullName() + "，大破其众，夺得边地2块。");
  EXPECT_EQ(FamilyChronicleUtils::FormatRecord(east.chronicleEntries()[0], &east),
            rival_->fullName() + "举兵来犯，抵挡不住，失了边地2块。");

  // The player's vassal is never attacked: the player is, and his answer is awaited before another invasion.
  FamilyVassalHelper::MakePlayerVassal(&east);
  LoadEventGraphs();
  // At -50 grace the clan attacks whenever it may, so chance cannot explain a missing invasion
  // below.
  rival_->Npc()->Proto().set_grace(-50);
  const std::size_t cells = east.posList().size();
  for (int year = 0; year < 5; ++year) {
    // Ten turns apart, so the rest is over each time. The count stays at one only because the
    // first invasion is still unanswered.
    GameTurnManager::Instance().SetTurn(100 + 10 * year);
    NeighborInvasionWarPass::Run();
    EXPECT_NE(PendingInvasion(rivalId()), nullptr);
    EXPECT_EQ(GameEventManager::Instance().CountUnresolvedSudden(), 1);
  }
  EXPECT_EQ(east.posList().size(), cells);
  EXPECT_EQ(east.chronicleEntries().size(), 1u);
}

}  // namespace
}  // namespace qelmara
