/*
 * Covers battles between two sides and the upkeep of the troops that clans hold. A simulation
 * returns its events in order, the vanguards' duel first and then the blows of the melee, and
 * fills a result with the outcome and the remainders. Report texts come from table rows or from
 * built-in wording. The troop tests deal with the cap, the yearly change towards it and the news
 * it causes.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_battle_report.h"
#include "config/tables/tb_family_level.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/rival_clans/war/battle_simulator.h"
#include "gameplay/rival_clans/war/family_army_annual_pass.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_army_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

// The two scores are set separately because the duel is decided by archery and the melee by
// charioteering.
RoleBasic& Officer(Family& clan, int archery, int charioteering) {
  RoleBasic& role = AddClanMember(clan);
  role.BaseProperty().set_archery(archery);
  role.BaseProperty().set_charioteering(charioteering);
  return role;
}

BattleSide Side(int troops, const RoleBasic* vanguard = nullptr, const RoleBasic* general = nullptr) {
  BattleSide side;
  side.factionName = "某氏";
  side.troopCount = troops;
  // An officer left null leaves the field as it was constructed, which the simulator treats as
  // nobody.
  if (vanguard != nullptr) side.vanguard = BattleOfficer::FromRole(vanguard->id());
  if (general != nullptr) side.general = BattleOfficer::FromRole(general->id());
  return side;
}

TEST(BattleSimulator, OutcomesFollowTheTroopsLeft) {
  struct Case {
    int troopsA;
    int troopsB;
    BattleOutcome outcome;
    const char* text;
    // Counts events, so the tied duel adds one although it costs no troops. A battle with an empty
    // side has no events at all.
    std::size_t strikes;
  };
  GameRng::InitNew(3);
  for (const Case c : {Case{0, 50, BattleOutcome::BWin, "胜利 · 剩余 50 人", 0},
                       Case{50, 0, BattleOutcome::AWin, "战败 · 剩余 0 人", 0},
                       Case{0, 0, BattleOutcome::Draw, "两败俱伤 · 全军覆没", 0},
                       // Without officers the duel is a tie and each blow is the least, 10; B strikes first.
                       Case{30, 30, BattleOutcome::BWin, "胜利 · 剩余 10 人", 1 + 5},
                       Case{15, 30, BattleOutcome::BWin, "胜利 · 剩余 20 人", 1 + 3},
                       Case{40, 20, BattleOutcome::AWin, "战败 · 剩余 0 人", 1 + 4}}) {
    SCOPED_TRACE(testing::Message() << c.troopsA << " against " << c.troopsB);
    BattleResult result;
    // For 30 against 30 the blows of 10 run A 20, B 20, A 10, B 10, A 0: five blows, and B keeps
    // 10. The text speaks for side B, so a win of A reads as a defeat with 0 left.
    const auto events = BattleSimulator::Simulate({.sideA = Side(c.troopsA), .sideB = Side(c.troopsB)}, result);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.resultText, c.text);
    EXPECT_EQ(events.size(), c.strikes);
  }
}

TEST(BattleSimulator, TheVanguardsDuelThenTheGeneralsDriveTheMelee) {
  Family& clan = MakeRivalClan();
  const RoleBasic& archerA = Officer(clan, 30, 0);
  const RoleBasic& archerB = Officer(clan, 45, 0);
  BattleResult result;
  auto events = BattleSimulator::Simulate({.sideA = Side(1000, &archerA), .sideB = Side(1000, &archerB)}, result);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].reportPhase, BattleReportPhase::Vanguard);
  EXPECT_TRUE(events[0].attackerIsSideB);
  // The archery scores differ by 15, which costs the weaker side 150 of its 1000 troops. The side
  // with the better archer is the attacker.
  EXPECT_EQ(events[0].loss, 150);
  EXPECT_EQ(events[0].troopAAfter, 850);
  EXPECT_EQ(events[0].troopBAfter, 1000);
  EXPECT_EQ(events[0].roundTitle, "先锋突阵");
  EXPECT_EQ(events[0].reportText, archerB.fullName() + "率部出击，某氏折损150人。");

  // A general of charioteering 20 with 1000 troops strikes 20 × 10 minus the other's defence, drawn from half to all
  // of it; without a general the defence is 0.
  const RoleBasic& generalB = Officer(clan, 0, 20);
  events = BattleSimulator::Simulate({.sideA = Side(500), .sideB = Side(1000, nullptr, &generalB)}, result);
  // The second event is read below, so the test must stop here if there is just one.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].reportPhase, BattleReportPhase::VanguardTie);
  EXPECT_EQ(events[0].loss, 0);
  EXPECT_EQ(events[0].reportText, "两军先锋对撞，一时难分高下。");
  EXPECT_EQ(events[1].reportPhase, BattleReportPhase::Melee);
  EXPECT_EQ(events[1].meleeRound, 1);
  // Side A has no general and so no defence, which makes the loss exactly 20 × 10 = 200 whatever
  // is drawn.
  EXPECT_EQ(events[1].loss, 200);
  EXPECT_EQ(events[1].roundTitle, "混战第1回合");
  EXPECT_EQ(result.outcome, BattleOutcome::BWin);

  // A dead officer fights as nobody: the duel is a tie again.
  RoleBasic& dead = Officer(clan, 90, 90);
  dead.SetDeath();
  events = BattleSimulator::Simulate({.sideA = Side(100), .sideB = Side(100, &dead, &dead)}, result);
  EXPECT_EQ(events[0].reportPhase, BattleReportPhase::VanguardTie);
  // With his charioteering of 90 counted, the blow would be far above the minimum.
  EXPECT_EQ(events[1].loss, BattleSimulator::MinMeleeDamage);
}

TEST(BattleSimulator, TheRoundLimitGivesTheLargerRemainderAndTiesToB) {
  // Without officers each blow is the least, so these sides still stand when the rounds run out.
  BattleResult result;
  BattleSimulator::Simulate({.sideA = Side(300000), .sideB = Side(200000)}, result);
  // At 10 a blow, B's 200000 troops would need 20000 blows to fall; the limit comes earlier.
  EXPECT_GT(result.troopBRemain, 0);
  EXPECT_EQ(result.outcome, BattleOutcome::AWin);
  BattleSimulator::Simulate({.sideA = Side(200000), .sideB = Side(200000)}, result);
  // Both sides took the same number of blows, so the tie rule alone decides the outcome.
  EXPECT_EQ(result.troopARemain, result.troopBRemain);
  EXPECT_EQ(result.outcome, BattleOutcome::BWin);
  // A negative number of troops counts as none, so A has lost before the first blow.
  BattleSimulator::Simulate({.sideA = Side(-5), .sideB = Side(7)}, result);
  EXPECT_EQ(result.troopARemain, 0);
  EXPECT_EQ(result.outcome, BattleOutcome::BWin);
}

TEST(BattleSimulator, ReportRowsFillTheirPlaceholdersAndOnlyThenDraw) {
  SetRows<cfg::TbBattleReport>({{1, 2, "{attacker}领{atk_side}击{def_side}之{defender}，斩{loss}"}});
  GameRng::InitNew(7);
  // The generator's state is compared because a stray draw would shift every later random result,
  // even with the right text.
  const auto before = GameRng::Capture().state;
  EXPECT_EQ(BattleReportResolver::Resolve(BattleReportPhase::Vanguard, "甲", "乙", "张氏", "李氏", 30),
            "甲率部出击，李氏折损30人。");
  EXPECT_EQ(GameRng::Capture().state, before) << "no row for the phase, no draw";
  // The single row serves this phase. All five placeholders are filled, with the two sides and the
  // two officers kept apart.
  EXPECT_EQ(BattleReportResolver::Resolve(BattleReportPhase::Melee, "甲", "乙", "张氏", "李氏", 30),
            "甲领张氏击李氏之乙，斩30");
}

TEST(Troops, CapsRecoveryAndTheRefill) {
  SetRows<cfg::TbFamilyLevel>(
      {{.Id = 1, .Name = "布衣", .ArmyTroopCap = 60}, {.Id = 2, .Name = "寒门", .ArmyTroopCap = 0}});
  Family& player = MakePlayerClan();
  Family& rival = MakeRivalClan();
  // No row gives 100, so the player's cap does not come from the level table, while the rival's 60
  // does.
  EXPECT_EQ(FamilyArmyHelper::GetTroopCap(&player), 100);
  EXPECT_EQ(FamilyArmyHelper::GetRecoverPercent(&player), 10);
  EXPECT_EQ(FamilyArmyHelper::ApplyAnnualRecovery(&player), 10);
  // Ten percent of 100 would be 10, but from 95 there is room for 5. The return value is the
  // change, not the new count.
  FamilyArmyHelper::SetTroopCount(&player, 95);
  EXPECT_EQ(FamilyArmyHelper::ApplyAnnualRecovery(&player), 5);
  EXPECT_TRUE(FamilyArmyHelper::IsTroopFull(&player));
  const NotifyRecorder screen;
  EXPECT_FALSE(FamilyArmyProtocol::TryQuickFillWithYuanbao(&player));
  EXPECT_EQ(screen.lastTip(), "部曲已满");

  FamilyArmyHelper::EnsureInitializedToCapIfEmpty(&rival);
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(&rival), 60);
  FamilyArmyHelper::SetTroopCount(&rival, 90);
  EXPECT_EQ(FamilyArmyHelper::ApplyAnnualRecovery(&rival), -30) << "a rebel force above the cap is cut down";
  FamilyArmyHelper::SetTroopCount(&rival, 10);
  // The rival gains 9 with a cap of 60, where the player's ten percent would give 6.
  EXPECT_EQ(FamilyArmyHelper::ApplyAnnualRecovery(&rival), 9);
  // The setter returns the count it stored, and a negative one becomes 0.
  EXPECT_EQ(FamilyArmyHelper::SetTroopCount(&rival, -4), 0);

  rival.SetFamilyLevelId(2);
  FamilyArmyHelper::SetTroopCount(&rival, 40);
  EXPECT_EQ(FamilyArmyHelper::ApplyAnnualRecovery(&rival), -40) << "a level without troops loses them all";
  // A missing clan counts as full.
  EXPECT_TRUE(FamilyArmyHelper::IsTroopFull(nullptr));
}

// A recruiter who leaves or dies lowers the cap, and the year's end sends home the troops above it: the news says how
// many and why, else 500 troops became 400 with no word.
TEST(Troops, TheYearsNewsTellsTroopsSentHomeAboveTheCap) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .ArmyTroopCap = 60}});
  Family& player = MakePlayerClan();
  Family& rival = MakeRivalClan();
  const auto dismissals = [] {
    std::vector<std::string> told;
    // The news list holds entries of several types, so it is filtered by type before the texts are
    // compared.
    for (const msg::JoyfulBriefEntry& entry : JoyfulNewsManager::Instance().briefEntryList())
      if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::部曲遣散)) told.push_back(entry.extra_name());
    return told;
  };
  // The player stands exactly at the cap and the rival 30 above it, so the first run cuts the
  // rival's troops without a word.
  FamilyArmyHelper::SetTroopCount(&player, 100);
  FamilyArmyHelper::SetTroopCount(&rival, 90);
  FamilyArmyAnnualPass::Run();
  EXPECT_TRUE(dismissals().empty()) << "a full army and a rival's cut are no news of the player's";
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(&rival), 60);

  FamilyArmyHelper::SetTroopCount(&player, 500);
  FamilyArmyAnnualPass::Run();
  EXPECT_EQ(FamilyArmyHelper::GetTroopCount(&player), 100);
  // 500 - 100 = 400 are sent home. The text also splits the cap into its base and the part added
  // by recruiters, here 0.
  EXPECT_THAT(dismissals(), testing::ElementsAre("400人，余100人，合今年上限（基础100人，募兵添0人）"));
}

}  // namespace
}  // namespace qelmara
