/*
 * Plays the yearly development pass over a rival clan and checks what it leaves behind: the
 * reserve, the current aim, the land held and the chronicle. The fixture first swaps in tiny
 * config tables, so that costs, odds and wordings are known numbers. A test then sets an aim, or
 * lets the tradition choose one, and calls the pass once for each year it needs. A pass adds the
 * budget first and only then weighs the reserve against the cost. The last two tests leave the
 * fixture: one asks the build actions directly about placement, the other replays a whole seeded
 * world.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "config/tables/tb_family_clan_behavior.h"
#include "config/tables/tb_family_clan_decadence.h"
#include "config/tables/tb_family_clan_harmony.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_tradition.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using cfg::FamilyBehavior;
using Pass = NpcClanDevelopmentPass;

// A rival west of the player's home, with two free cells to buy and a budget of 3 a year.
class DevelopmentTest : public testing::Test {
 protected:
  // The rows fit together by id: the rival's tradition 1 is the single tradition row, and its sole
  // weight makes 购无主邻格 the only aim that can be drawn. The harmony and decadence tiers cover 0 to
  // 100, so the rival's own values do not matter. With a success rate of 100 and a multiplier of
  // 1, a purchase costs exactly 7 and goes through.
  void SetUp() override {
    test_map::SetUp();
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .AnnualBudget = 3}});
    SetRows<cfg::TbFamilyClanBehavior>({{1, FamilyBehavior::购无主邻格, 7, true, "于{direction}置下一片荒地"},
                                        {11, FamilyBehavior::铺张浪费, 4, false, "大宴宾客"},
                                        {9, FamilyBehavior::移花接木, 5, true, "谋夺{family_name}的田产"}});
    SetRows<cfg::TbFamilyTradition>(
        {{.Id = 1, .Name = "开疆拓业", .BehaviorWeights = {{FamilyBehavior::购无主邻格, 1}}}});
    SetRows<cfg::TbFamilyClanHarmony>({{.Id = 1, .Range = {0, 100}, .Name = "和睦", .SuccessRate = 100}});
    SetRows<cfg::TbFamilyClanDecadence>({{.Id = 1, .Range = {0, 100}, .Name = "俭朴", .CostMul = 1}});
    rival_ = &MakeRivalClan({.surname = "王", .cells = {{1, 2}}});
    rival_->Proto().mutable_landed()->set_tradition_id(1);
    // The chronicle prints this turn as 第十二年. Running the pass does not advance it, so several
    // passes in one test all belong to year 12.
    GameTurnManager::Instance().SetTurn(12);
  }

  // Dereferences without a check, so it only suits a clan that has an NPC part, as the rival made
  // in SetUp does.
  FamilyNpcInteract& npc() { return *rival_->Npc(); }

  NotifyRecorder screen_;
  // Borrowed from MakeRivalClan; the fixture points at the clan and never frees it.
  Family* rival_ = nullptr;
};

// With a budget of 3 against a cost of 7, the reserve goes 3, 6, then 9 - 7 = 2, so the purchase
// falls in the third pass and the first two leave the land as it was.
TEST_F(DevelopmentTest, SavesUpForItsAimThenBuysAndWritesItInTheChronicle) {
  Pass::InitAspirationIfNeeded(rival_);
  EXPECT_EQ(npc().CurrentBehavior(), FamilyBehavior::购无主邻格);
  Pass::Run();
  Pass::Run();
  EXPECT_EQ(npc().BuildReserve(), 6) << "short of 7, it only saves";
  EXPECT_EQ(rival_->posList().size(), 1u);

  Pass::Run();
  EXPECT_EQ(npc().BuildReserve(), 2);
  ASSERT_EQ(rival_->posList().size(), 2u);
  ASSERT_EQ(rival_->chronicleEntries().size(), 1u);
  const auto* entry = rival_->chronicleEntries()[0];
  EXPECT_EQ(entry->clan_dev().build_id(), 0);
  // Either free cell may be bought, so the expected sentence takes its direction from the entry
  // itself instead of a fixed word.
  const std::string label = FamilyChronicleUtils::GetDirectionLabel(entry->clan_dev().direction());
  EXPECT_FALSE(label.empty());
  EXPECT_EQ(FamilyChronicleUtils::FormatEntry(entry, rival_), "第十二年：于" + label + "置下一片荒地，顺利落成。");
}

// A success rate of 0 makes every roll fail. The cost is gone all the same and the attempt is
// still chronicled, but no cell is gained.
TEST_F(DevelopmentTest, AFailedRollSpendsTheCostAndChangesNothing) {
  SetRows<cfg::TbFamilyClanHarmony>({{.Id = 1, .Range = {0, 100}, .Name = "离心", .SuccessRate = 0}});
  npc().SetCurrentBehavior(FamilyBehavior::购无主邻格);
  npc().SetBuildReserve(17);
  Pass::Run();
  EXPECT_EQ(npc().BuildReserve(), 13) << "20 with the year's budget, less the cost";
  EXPECT_EQ(rival_->posList().size(), 1u);
  ASSERT_EQ(rival_->chronicleEntries().size(), 1u);
  EXPECT_THAT(FamilyChronicleUtils::FormatRecord(rival_->chronicleEntries()[0], rival_),
              testing::EndsWith("，兴工未果。"));

  // Atmosphere never rolls.
  npc().SetCurrentBehavior(FamilyBehavior::铺张浪费);
  // The success rate is still 0 here, so a roll would have ended this record in 兴工未果. The reserve
  // goes from 13 to 16 with the budget, then to 12 after the feast's 4.
  Pass::Run();
  EXPECT_EQ(npc().BuildReserve(), 12);
  ASSERT_EQ(rival_->chronicleEntries().size(), 2u);
  EXPECT_EQ(FamilyChronicleUtils::FormatRecord(rival_->chronicleEntries()[1], rival_), "大宴宾客。");
}

// A neighbour's page read "大宴宾客" three years running: a clan that feasts year after year is told in its other words
// from one year to the next, and the same words come round again only after all of them.
TEST_F(DevelopmentTest, AClanThatFeastsYearAfterYearIsToldInOtherWordsEachYear) {
  // The base wording and its two alternatives make a cycle of three, so four years in a row are
  // the shortest run that shows the first one coming back.
  SetRows<cfg::TbFamilyClanBehavior>({{11, FamilyBehavior::铺张浪费, 4, false, "大宴宾客", {"斗富比阔", "广蓄歌伎"}}});
  std::vector<std::string> told;
  for (const int turn : {12, 13, 14, 15}) {
    GameTurnManager::Instance().SetTurn(turn);
    npc().SetCurrentBehavior(FamilyBehavior::铺张浪费);
    // Aim and reserve are set afresh each turn, whatever the last pass left. 10 + 3 always covers
    // the cost of 4, so each pass writes exactly one entry, which the size check below relies on.
    npc().SetBuildReserve(10);
    Pass::Run();
    ASSERT_EQ(rival_->chronicleEntries().size(), told.size() + 1);
    told.push_back(FamilyChronicleUtils::FormatRecord(rival_->chronicleEntries().back(), rival_));
  }
  EXPECT_THAT(told, testing::ElementsAre("大宴宾客。", "斗富比阔。", "广蓄歌伎。", "大宴宾客。"));
}

// 7 * 1.5 = 10.5 becomes 11: a fraction is charged as a whole unit. The later cases cover missing
// rows.
TEST_F(DevelopmentTest, CostsFollowTheDecadenceTierRoundedUp) {
  SetRows<cfg::TbFamilyClanDecadence>({{.Id = 1, .Range = {0, 100}, .Name = "奢华", .CostMul = 1.5f}});
  EXPECT_EQ(Pass::GetBehaviorCost(rival_, FamilyBehavior::购无主邻格), 11);
  // With no tier to match, the multiplier falls back to 1 and the plain cost of 7 returns.
  SetRows<cfg::TbFamilyClanDecadence>({});
  EXPECT_EQ(Pass::GetBehaviorCost(rival_, FamilyBehavior::购无主邻格), 7);
  EXPECT_EQ(Pass::GetBehaviorCost(rival_, FamilyBehavior::新建产业节点), 2147483647) << "no row, never affordable";
}

// The reserve reaches 53, far above the cost of 5, so the missing target alone stops the action.
// The whole 53 must remain: the target is sought before anything is deducted.
TEST_F(DevelopmentTest, AnAimWithoutTargetIsDroppedBeforeItIsPaid) {
  npc().SetCurrentBehavior(FamilyBehavior::移花接木);
  npc().SetBuildReserve(50);
  // A tradition without weights offers no aim to draw, so the dropped one cannot be replaced
  // within the same pass and None stays visible.
  SetRows<cfg::TbFamilyTradition>({{.Id = 1, .Name = "无为"}});
  Pass::Run();
  EXPECT_EQ(npc().CurrentBehavior(), FamilyBehavior::None);
  EXPECT_EQ(npc().BuildReserve(), 53);
  EXPECT_FALSE(NpcClanBuildActions::HasAnyValidTarget(rival_, FamilyBehavior::移花接木)) << "no neighbour";
}

// A damaged slot can hold a reserve at the integer limit; the budget and a theft must not wrap it to nothing.
TEST_F(DevelopmentTest, AReserveAtTheIntegerLimitStaysThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  SetRows<cfg::TbFamilyTradition>({{.Id = 1, .Name = "无为"}});
  npc().SetBuildReserve(kMax);
  // Without an aim nothing is spent, so the budget of 3 is the only change tried, and it has to
  // stop at the limit.
  Pass::Run();
  EXPECT_EQ(npc().BuildReserve(), kMax);

  const Family& victim = MakeRivalClan({.surname = "赵", .cells = {{1, 3}}});
  ActionTarget theft;
  ASSERT_TRUE(NpcClanBuildActions::TryPickTarget(rival_, FamilyBehavior::掏空私库, theft));
  EXPECT_EQ(theft.TargetFamilyId, victim.familyId());
  // Executed directly rather than through the pass, so neither budget nor cost comes into it: the
  // stolen sum alone meets the full reserve.
  ASSERT_TRUE(NpcClanBuildActions::Execute(rival_, theft));
  EXPECT_EQ(npc().BuildReserve(), kMax);
}

// Uses no fixture, so it lays the map itself. Each refusal is compared by its full text, since a
// wrong reason would mislead the player even when the refusal is right; nullopt means that
// building is allowed.
TEST(NpcClanBuildActionsTest, PlacementRulesAndDirections) {
  Family& player = test_map::SetUp();
  Family& rival = MakeRivalClan({.surname = "王", .cells = {{1, 4}, {2, 4}}});
  // A building of its own goes only on the clan's land, where none stands.
  EXPECT_EQ(NpcClanBuildActions::GetIndustryNodeBlockReason(&rival, test_map::kHome), "地块不属于该世族");
  EXPECT_EQ(NpcClanBuildActions::GetIndustryNodeBlockReason(&player, test_map::kHome), "该地块已有建筑");
  EXPECT_EQ(NpcClanBuildActions::GetIndustryNodeBlockReason(&rival, {2, 4}), std::nullopt);
  // The same cell {2, 4} was allowed a moment ago. Only the farm on the neighbouring {1, 4} has
  // changed, so the new refusal comes from spacing.
  test_map::Put(test_map::kFarm, {1, 4});
  EXPECT_EQ(NpcClanBuildActions::GetIndustryNodeBlockReason(&rival, {2, 4}), "产业节点间距不足");
  EXPECT_EQ(NpcClanBuildActions::GetBridgeBlockReason(&rival, test_map::kRiver), "浮桥只能建在己方已购水面上");
  EXPECT_EQ(NpcClanBuildActions::GetBridgeBlockReason(&rival, test_map::kSea), "仅可在非海面的水面上建造浮桥");

  // A cell bought is told by its side of the clan's centre.
  const Family& lone = MakeRivalClan({.surname = "赵", .cells = {{1, 1}}});
  std::set<msg::ChronicleDirection> sides;
  // The target is drawn at random and the clan is passed as const, so repeated picks start from
  // the same land. A hundred draws give both sides ample chance to turn up; cells other than the
  // two checked may carry any direction.
  for (int i = 0; i < 100; ++i) {
    ActionTarget buy;
    ASSERT_TRUE(NpcClanBuildActions::TryPickTarget(&lone, FamilyBehavior::购无主邻格, buy));
    if (buy.Pos == Cell{2, 1}) {
      EXPECT_EQ(buy.Direction, msg::ChronicleDirection::East);
    } else if (buy.Pos == Cell{0, 1}) {
      EXPECT_EQ(buy.Direction, msg::ChronicleDirection::West);
    }
    sides.insert(buy.Direction);
  }
  EXPECT_TRUE(sides.contains(msg::ChronicleDirection::East) && sides.contains(msg::ChronicleDirection::West));
}

TEST(NpcClanDevelopment, TheSameSeedWritesTheSameYearsOfTheRivals) {
  const NotifyRecorder screen;
  // Each call starts a new world from the same seed and flattens names, land counts and chronicles
  // into one string. Anything carried over from the previous world, or drawn outside the seeded
  // generator, shows up as a difference between the two strings.
  const auto story = [] {
    StartNewWorld({.seed = 7});
    PassYears(30);
    std::string lines;
    for (const Family* rival : FamilyManager::Instance().GetNpcFamilies()) {
      lines += rival->fullName() + " " + std::to_string(rival->posList().size()) + "\n";
      for (const auto* entry : rival->chronicleEntries())
        lines += FamilyChronicleUtils::FormatEntry(entry, rival) + "\n";
    }
    return lines;
  };
  const std::string first = story();
  // Guards the comparison below: two worlds in which no rival ever built would also be equal.
  EXPECT_THAT(first, testing::HasSubstr("顺利落成"));
  EXPECT_EQ(story(), first);
}

}  // namespace
}  // namespace qelmara
