/*
 * Checks what keeping the branches costs and what it does to them: the goods they need, the favour
 * and influence of the main house's fare, and the attitudes and loyalty of the outer branches. The
 * fixture fills small tables whose numbers make each rule visible in a sum done by hand. A test
 * sets tiers through Household, then reads a preview or a description, or runs the yearly step and
 * compares the outcome. Tiers are chosen by their tier number, not by row id, and the texts shown
 * to the player are compared word for word.
 */
#include "config/tables/tb_faction_attitude.h"
#include "config/tables/tb_faction_authority_tier.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_pass.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Attitude = cfg::FactionAttitudeKind;
using Household = FamilyFactionHouseholdHelper;
using Loyalty = FamilyFactionLoyaltyHelper;

constexpr int kRice = 10001;
constexpr int kEatsRice = 1;
constexpr int kSullen = 2;
constexpr int kFondButFlawed = 3;

class Upkeep : public BranchFixture {
 protected:
  Upkeep() {
    SetRows<cfg::TbFactionUpkeepTier>(
        {{1, 0, "常供", 0, 1, 0}, {2, 1, "优厚", 7, 1.25f, 0}, {3, -1, "苛刻", -4, 0.5f, 0}});
    // After the id come the tier, the family level, the favour and the influence. Level 5 has a
    // row for tier 0 alone, and tier 1 has none at either level, which the fallback test needs.
    SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 5, -6, 1}, {2, -1, 1, -3, -2}});
    // The third column is the share of authority from which the tier holds, then come the factor
    // on demand and the factor on loyalty losses.
    SetRows<cfg::TbFactionAuthorityTier>({{1, "低", 0, 1, 1.5f}, {2, "中", 0.3f, 1, 2}, {3, "高", 0.6f, 1, 3}});
    SetRows<cfg::TbFactionAttitude>({{1, Attitude::不满, "不满", -1}});
    SetRows<cfg::TbItem>({{.Id = kRice, .Price = {1, 10}}});
    cfg::Trait eatsRice{.Id = kEatsRice};
    eatsRice.HouseholdItems[kRice] = 1;
    SetRows<cfg::TbTrait>({eatsRice,
                           {.Id = kSullen, .FavorDelta = -20},
                           {.Id = kFondButFlawed, .TraitType = cfg::TraitType::负面特质, .FavorDelta = 95}});
  }
};

TEST_F(Upkeep, DemandIsRoundedUpByBranchAndSparesServants) {
  for (const int branch : {kOuter, kOuter, kOuter, kOther}) Join(branch, {.traits = {kEatsRice}});
  EXPECT_TRUE(Household::TrySetAllOuterUpkeepTier(-1));
  // Each branch is rounded up by itself at ×0.5: three members need 1.5, so 2, and one needs 0.5,
  // so 1. Rounding the clan's sum of 2.0 would give 2 and not 3.
  EXPECT_THAT(clan.GetHouseholdDemand(), ElementsAre(Pair(kRice, 2 + 1)));
  // Rice costs 10 apiece. Tier 1 needs 3.75 and 1.25, rounded up to 4 and 2, which makes 60. The
  // tiers come in the order of their rows.
  EXPECT_THAT(Household::PreviewOuterHouseholdValuesByUpkeepTier(),
              ElementsAre(Pair(0, 40), Pair(1, 60), Pair(-1, 30)));

  FamilyFactionHelper::TryMarkAsServantFaction(kOuter);
  // The three who moved to a servant branch no longer count, so the one rice for the other branch
  // is left.
  EXPECT_THAT(clan.GetHouseholdDemand(), ElementsAre(Pair(kRice, 1)));
}

TEST_F(Upkeep, OnlyARealChangeToAKnownTierIsPublished) {
  int events = 0;
  const auto token = Subscribe<FamilyFactionUpkeepTierChangedEvent>([&](const auto&) { ++events; });
  // No outer branch gives nullopt, which must be told apart from 0, a real tier that both branches
  // share below.
  EXPECT_EQ(Household::TryGetUniformOuterUpkeepTier(), std::nullopt);
  Join(kOuter);
  Join(kOther);
  EXPECT_EQ(Household::TryGetUniformOuterUpkeepTier(), 0);

  EXPECT_FALSE(Household::TrySetUpkeepTier(kOuter, 9));
  EXPECT_TRUE(Household::TrySetUpkeepTier(kOuter, 1));
  // Setting the tier a branch already has reports success but publishes nothing, so there is one
  // event for the two calls. The unknown tier 9 is refused.
  EXPECT_TRUE(Household::TrySetUpkeepTier(kOuter, 1));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Household::TryGetUniformOuterUpkeepTier(), std::nullopt);
}

TEST_F(Upkeep, FavourFallsBackToTheFirstLevelAndThenTheDefaultTier) {
  clan.SetFamilyLevelId(5);
  Household::TrySetUpkeepTier(mainHouse, -1);
  // Level 5 has no row for tier -1, so the row of level 1 applies, with favour -3 and influence
  // -2.
  EXPECT_EQ(Household::GetMainHouseInfluenceDelta(), -2);
  EXPECT_EQ(Household::BuildHouseholdExplain(mainHouse),
            "家用 = 族人特质需求合计 × 供养档系数\n\n【当前】\n供养档：苛刻（系数 ×0.5，好感-3）\n"
            "权柄：100% · 高（系数 ×1.0）\n合计倍率：×0.5\n\n"
            "【供养档】\n苛刻 ×0.5 好感-3｜常供 ×1.0 好感-6｜优厚 ×1.25 好感-6\n\n"
            "【权柄档】\n低（不足30%）×1.0｜中（30%起）×1.0｜高（60%起）×1.0\n");
}

// A fare's favour stands on every member while the fare does: the row tells why, and the nearest fare up that costs
// none, whatever the order of the tier rows.
TEST_F(Upkeep, AFaresFavourIsToldWithItsCauseAndTheFareThatEndsIt) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "门阀"}});
  SetRows<cfg::TbFactionUpkeepTier>(
      {{1, 0, "常供", 0, 1, 0}, {2, 2, "奢养", 0, 3, 0}, {3, 1, "优厚", 0, 2, 0}, {4, -1, "苛刻", 0, 0.5f, 0}});
  clan.SetFamilyLevelId(1);
  const struct {
    std::vector<cfg::FactionUpkeepFavor> favour;
    int tier;
    std::string told;
  } cases[] = {
      {{{1, 0, 1, -15, 0}, {2, 2, 1, 20, 0}, {3, 1, 1, 10, 0}},
       0,
       "族人好感各-15：门阀之家嫌「常供」清淡，「优厚」则各+10"},
      {{{1, 0, 1, 0, 0}, {2, -1, 1, -40, 0}}, -1, "族人好感各-40：门阀之家嫌「苛刻」清淡，「常供」则不减"},
      {{{1, 0, 1, -15, 0}}, 0, "族人好感各-15：门阀之家嫌「常供」清淡"},
      {{{1, 1, 1, 10, 0}}, 1, "族人好感各+10：感念「优厚」丰厚"},
      {{{1, 0, 1, 0, 0}}, 0, ""},
  };
  for (const auto& c : cases) {
    SetRows<cfg::TbFactionUpkeepFavor>(c.favour);
    ASSERT_TRUE(Household::TrySetUpkeepTier(mainHouse, c.tier));
    EXPECT_EQ(Household::DescribeUpkeepFavor(mainHouse), c.told) << c.tier;
  }
}

// At the top the usual fare takes a little standing each year-end; when that takes the clan down a tier, the year's
// news says what took it and which fares add instead, else the same fall was told every year with no cause.
TEST_F(Upkeep, AFareThatTakesTheClanDownATierIsNamed) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "门阀"}, {.Id = 2, .Name = "天下"}});
  // The second step begins at 100, so each crossing of 100 below is a rise or a fall within level
  // 1.
  SetRows<cfg::TbFamilyInfluence>({{.Id = 1, .Name = "冠冕", .LevelId = 1, .Influence = 0},
                                   {.Id = 2, .Name = "千秋", .LevelId = 1, .Influence = 100},
                                   {.Id = 3, .LevelId = 2, .Influence = 500}});
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, -20}, {2, 1, 1, 0, 30}, {3, -1, 1, 0, -40}});
  clan.SetFamilyLevelId(1);
  // Collects the news about fares that cost the clan a tier. It does not look at the turn, so an
  // empty result means that no year in the list has one.
  const auto fares = [] {
    std::vector<std::string> told;
    for (const msg::JoyfulBriefEntry& entry : JoyfulNewsManager::Instance().briefEntryList())
      if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::供养降门第)) told.push_back(entry.extra_name());
    return told;
  };
  // From 130 the usual fare takes 20 each time: 110 is still above 100, and 90 is below it. So the
  // second step is the one that makes news.
  clan.ModifyInfluence(130);
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  Household::ApplyMainHouseInfluenceDelta();
  EXPECT_TRUE(fares().empty()) << "a fall within the tier is no news";
  Household::ApplyMainHouseInfluenceDelta();
  // The fare with +30 is offered as the remedy. The harsh one, at -40, is not mentioned.
  EXPECT_THAT(fares(), ElementsAre("「常供」，门阀之家年终因此减威望20；「优厚」每年增30"));

  // A rise in the same year that takes the clan back leaves neither the fall nor its cause in the news.
  ASSERT_TRUE(Household::TrySetUpkeepTier(mainHouse, 1));
  // 90 + 30 = 120 crosses 100 again in the same turn, so the fall and the rise cancel out.
  Household::ApplyMainHouseInfluenceDelta();
  EXPECT_TRUE(fares().empty());
  EXPECT_TRUE(std::ranges::none_of(JoyfulNewsManager::Instance().briefEntryList(), [](const auto& entry) {
    // The check is limited to this turn because the rise to 130 happened a turn earlier.
    return entry.turn_index() == CurrentTurn() && entry.type() == static_cast<int>(cfg::JoyfulBriefType::门第升降);
  }));

  // Nor is a fall that takes back a rise of the same year, nor its fare.
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  ASSERT_TRUE(Household::TrySetUpkeepTier(mainHouse, 0));
  // 120 - 30 = 90 is a fall in its own year and not due to the fare, so no fare is named for it.
  clan.ModifyInfluence(-30);
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  // 90 + 15 = 105 is a rise, and the fare's 20 then brings it to 85 within the same turn. The clan
  // ends the year in the tier where it began.
  clan.ModifyInfluence(15);
  Household::ApplyMainHouseInfluenceDelta();
  EXPECT_EQ(clan.influence(), 85);
  EXPECT_TRUE(fares().empty());
}

TEST_F(Upkeep, AShareJustShortOfAThresholdReachesIt) {
  // The first share is 0.00005 short of 0.3 and still counts as reaching it, while 0.0002 short is
  // too far. Without this tolerance a rounding error in a float could cost a branch its tier.
  EXPECT_EQ(FamilyFactionAuthorityHelper::GetAuthorityTierCfg(0.29995f)->Name, "中");
  EXPECT_EQ(FamilyFactionAuthorityHelper::GetAuthorityTierCfg(0.2998f)->Name, "低");
}

TEST_F(Upkeep, AFlawHoldsDevotionBackUntilHopesAreMet) {
  SetRows<cfg::TbRoleFlag>({{.Id = 49, .DurationTurns = 5}});
  const RoleBasic& person = Join(kOuter, {.traits = {kFondButFlawed}});
  // The trait's +95 favour would make for devotion, but the same trait is a negative one, which
  // holds the attitude at content. Flag 49 lifts that hold without a change to the trait.
  EXPECT_EQ(FamilyFactionAttitudeHelper::ResolveAttitude(&person), Attitude::安分);
  RoleProtocol::ApplyRoleFlag(person.id(), 49);
  EXPECT_EQ(FamilyFactionAttitudeHelper::ResolveAttitude(&person), Attitude::忠贞);
}

TEST_F(Upkeep, TheYearScalesLossesOnlyAndDoesWhatWasPreviewed) {
  Join(kOuter, {.traits = {kSullen}});
  Join(kOther);
  Household::TrySetUpkeepTier(kOuter, -1);
  Household::TrySetUpkeepTier(kOther, 1);
  EXPECT_EQ(Loyalty::PreviewAnnualDelta(kOuter).AppliedDelta, -8);  // -5 × 1.5, to the even neighbour

  FamilyFactionLoyaltyPass::Run();
  // The loss of 8 from a starting 80 gives 72. The neighbour's +7 is not multiplied by its
  // authority tier and gives 87, and the main house keeps no loyalty at all.
  EXPECT_EQ(Loyalty::GetLoyalty(kOuter), 72);
  EXPECT_EQ(Loyalty::GetLoyalty(kOther), 87);
  EXPECT_EQ(Loyalty::GetLoyalty(mainHouse), 0);
}

// The branch row tells what next year's change is made of, so that a loss on a plain table has a cause in view.
TEST_F(Upkeep, TheYearsChangeIsToldByWhatMakesIt) {
  const RoleBasic& sullen = Join(kOuter, {.traits = {kSullen}});
  Join(kOther);
  Household::TrySetUpkeepTier(kOuter, -1);
  Household::TrySetUpkeepTier(kOther, 1);
  EXPECT_EQ(Loyalty::DescribeAnnualDelta(kOuter),
            "供养「苛刻」-4，" + sullen.fullName() + "不满-1；权柄「低」，所损×1.5");
  EXPECT_EQ(Loyalty::DescribeAnnualDelta(kOther), "供养「优厚」+7，要人皆安分");
  EXPECT_EQ(Loyalty::DescribeAnnualDelta(mainHouse), "");
}

TEST_F(Upkeep, LoyaltyStopsAtItsBounds) {
  int events = 0;
  const auto token = Subscribe<FamilyFactionLoyaltyChangedEvent>([&](const auto&) { ++events; });
  // The rise of 50 is cut off at 100. Another 10 at the top still returns true but changes
  // nothing, so one event is published. A change of 0 and any change to the main house return
  // false.
  EXPECT_TRUE(Loyalty::TryModifyLoyalty(kOuter, 50));
  EXPECT_TRUE(Loyalty::TryModifyLoyalty(kOuter, 10));
  EXPECT_FALSE(Loyalty::TryModifyLoyalty(kOuter, 0));
  EXPECT_FALSE(Loyalty::TrySetLoyalty(mainHouse, 50));
  EXPECT_EQ(Loyalty::GetLoyalty(kOuter), 100);
  EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace qelmara
