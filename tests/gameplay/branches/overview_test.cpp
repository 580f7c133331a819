/*
 * Checks the list of branch views that BuildAllViews makes, both its order and its contents, and
 * the handling of one shared upkeep tier for the servant branches. The fixture supplies two upkeep
 * tiers and a trait that makes its holder need rice. Tests join people, mark branches as servants
 * and then read the views or the servant helper. A view is a result of the moment, so it is built
 * anew after each change that should show.
 */
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/family_faction_query.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Servants = FamilyFactionServantCostHelper;

constexpr int kRice = 10001;
constexpr int kEatsRice = 1;

class BranchOverview : public BranchFixture {
 protected:
  BranchOverview() {
    // The first number is the row id and the second the tier that callers pass, so tier 1 is the
    // row with id 2.
    SetRows<cfg::TbFactionUpkeepTier>({{1, 0, "常供", 0, 1, 30}, {2, 1, "优厚", 3, 1.5f, 50}});
    SetRows<cfg::TbItem>({{.Id = kRice, .Price = {1, 10}}});
    cfg::Trait eatsRice{.Id = kEatsRice};
    eatsRice.HouseholdItems[kRice] = 1;
    SetRows<cfg::TbTrait>({eatsRice});
  }

  std::vector<int> Ids(const std::vector<FamilyFactionView>& views) {
    std::vector<int> ids;
    // Keeps the order of the views, which is what the tests compare.
    for (const FamilyFactionView& view : views) ids.push_back(view.FactionId);
    return ids;
  }
};

TEST_F(BranchOverview, BranchesComeMainOuterServantWithWhatEachHolds) {
  Join(kOther, {.traits = {kEatsRice}});
  Join(kOther, {.traits = {kEatsRice}});
  Join(kOuter, {.traits = {kEatsRice}});
  // Despite its name, kOuter is the servant branch in this test, which is why it comes last below.
  ASSERT_TRUE(FamilyFactionHelper::TryMarkAsServantFaction(kOuter));

  const std::vector<FamilyFactionView> views = FamilyFactionQuery::BuildAllViews();
  EXPECT_EQ(Ids(views), (std::vector{mainHouse, kOther, kOuter}));
  EXPECT_TRUE(views[0].IsMainHouse);
  EXPECT_EQ(views[0].Loyalty, 0);
  EXPECT_EQ(views[0].AliveCount, 1);
  EXPECT_EQ(views[1].Kind, FamilyFactionKind::Outer);
  EXPECT_EQ(views[1].AliveCount, 2);
  EXPECT_EQ(views[1].UpkeepTier, 0);
  ASSERT_NE(views[1].UpkeepTierCfg, nullptr);
  EXPECT_EQ(views[1].UpkeepTierCfg->Name, "常供");
  EXPECT_FALSE(views[1].HouseholdDemand.empty());
  EXPECT_TRUE(views[2].IsServantHouse);
  // The member here has the rice trait too, yet a servant branch adds nothing to the household
  // demand.
  EXPECT_TRUE(views[2].HouseholdDemand.empty());
  // The attitudes run parallel to the key roles, one for each, so an index into one is valid for
  // the other.
  EXPECT_EQ(views[1].KeyRoles.size(), views[1].KeyRoleAttitudes.size());
}

// Within the outer branches: the intrigue mark first, then authority, then the lower id. An emptied record still shows.
TEST_F(BranchOverview, OuterBranchesSortByTheIntrigueMarkThenAuthorityThenId) {
  constexpr int kThird = 503;
  constexpr int kEmptied = 504;
  SetRows<cfg::TbRoleFlag>({{.Id = GlobalDefines::角色Flag_勾心斗角, .DurationTurns = 5}});
  RoleBasic& schemer = Join(kOuter);
  // Research duty gives this branch more authority, which puts it ahead of the branches with one
  // plain member.
  Join(kOther).SetResearcherDuty(0);
  Join(kThird);
  // A record made without any member has no authority and sorts last, but it is listed.
  FamilyFactionHelper::EnsureFactionEntry(&clan, kEmptied);
  EXPECT_EQ(Ids(FamilyFactionQuery::BuildAllViews()), (std::vector{mainHouse, kOther, kOuter, kThird, kEmptied}));

  // The mark on a single member is enough to lift the whole branch over one with more authority.
  RoleProtocol::ApplyRoleFlag(schemer.id(), GlobalDefines::角色Flag_勾心斗角);
  const std::vector<FamilyFactionView> views = FamilyFactionQuery::BuildAllViews();
  EXPECT_EQ(Ids(views), (std::vector{mainHouse, kOuter, kOther, kThird, kEmptied}));
  EXPECT_TRUE(views[1].HasIntrigueRedDot);
  EXPECT_FALSE(views[2].HasIntrigueRedDot);
  EXPECT_EQ(views[4].AliveCount, 0);
  EXPECT_TRUE(views[4].KeyRoles.empty());
}

TEST_F(BranchOverview, AllServantBranchesTakeOneTierTogether) {
  Join(kOuter);
  Join(kOther);
  // While both branches are still outer there is no servant household, so there is no common tier
  // to read and setting one fails.
  EXPECT_EQ(Servants::GetServantHouseholdCount(), 0);
  EXPECT_FALSE(Servants::TryGetUniformServantUpkeepTier());
  EXPECT_FALSE(Servants::TrySetAllServantUpkeepTier(1));

  FamilyFactionHelper::TryMarkAsServantFaction(kOuter);
  FamilyFactionHelper::TryMarkAsServantFaction(kOther);
  EXPECT_EQ(Servants::GetServantHouseholdCount(), 2);
  EXPECT_EQ(Servants::CollectServantFactionIds(), (std::vector{kOuter, kOther}));
  // Now the two servant branches stand at tiers 1 and 0, so no uniform tier can be given.
  EXPECT_TRUE(FamilyFactionHouseholdHelper::TrySetUpkeepTier(kOther, 1));
  EXPECT_FALSE(Servants::TryGetUniformServantUpkeepTier());

  EXPECT_FALSE(Servants::TrySetAllServantUpkeepTier(7));  // No such tier.
  EXPECT_TRUE(Servants::TrySetAllServantUpkeepTier(1));
  // One call brings the branch left at tier 0 up to the other, and the common tier can be read
  // again.
  EXPECT_EQ(Servants::TryGetUniformServantUpkeepTier(), 1);
}

}  // namespace
}  // namespace qelmara
