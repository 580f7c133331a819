/*
 * Checks what servant branches cost, how many the clan may keep and how they leave. The fixture
 * fills the upkeep, post and office tables and registers a name for the branch, and Servant joins
 * a person and marks the branch. Costs come as food plus salary, first as a preview and then as
 * the charge the yearly pass takes. Leaving goes through the pass, which looks at loyalty, or
 * through an expulsion, which does not.
 */
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/servant_faction_leave_pass.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_pass.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Costs = FamilyFactionServantCostHelper;
using Loyalty = FamilyFactionLoyaltyHelper;

class Servants : public BranchFixture {
 protected:
  Servants() {
    // The last column is the copper for one adult's food in a year: 20 at tier 0 and 50 at tier 2.
    SetRows<cfg::TbFactionUpkeepTier>({{1, 0, "常供", 0, 1, 20}, {2, 2, "优厚", 0, 1, 50}});
    SetRows<cfg::TbInternalPost>({{.Id = 3, .AnnualSalary = 300}, {.Id = 4, .AnnualSalary = -5}});
    SetRows<cfg::TbFamilyOffice>({{.Id = 1, .OfficeType = cfg::FamilyOfficeType{1}, .AuthorityWeight = 4}});
    // The news of the departure names the household by this surname.
    GenealogyManager::Instance().Register(kOuter, 0, "孙");
  }
  RoleBasic& Servant(int age = 20) {
    RoleBasic& person = Join(kOuter, {.age = age});
    // Marking again on a later call changes nothing, so several servants can be added to one
    // branch.
    FamilyFactionHelper::TryMarkAsServantFaction(kOuter);
    return person;
  }
};

TEST_F(Servants, ChildrenEatFreeAndEveryPaidDutyDrawsItsSalary) {
  Servant();
  Servant();
  RoleBasic& boy = Servant(15);
  // Two adults at 20 copper make 40. The boy of 15 adds nothing.
  EXPECT_EQ(Costs::PreviewFaction(kOuter).FoodCopper, 40);

  boy.SetInternalPost(3);
  // Eating free does not mean working free: the boy's post pays its full 300.
  EXPECT_EQ(Costs::PreviewFaction(kOuter).SalaryCopper, 300);
  const struct {
    void (*give)(RoleBasic&);
    int salary;
  } duties[] = {
      {[](RoleBasic& r) { r.SetResearcherDuty(0); }, 500},
      {[](RoleBasic& r) { r.SetManagedBuildingUnitId(BuildUnitId{9}); }, 250},
      {[](RoleBasic& r) { r.SetSchoolTeacherDuty(BuildUnitId{9}); }, 250},
      {[](RoleBasic& r) { r.SetFamilyOffice(cfg::FamilyOfficeType{1}); }, 200},
      {[](RoleBasic& r) { r.SetInternalPost(4); }, 0},
      {[](RoleBasic& r) { r.SetHomeRestDuty(); }, 0},
  };
  for (const auto& duty : duties) {
    duty.give(boy);
    EXPECT_EQ(Costs::GetRoleAnnualSalary(&boy), duty.salary);
  }

  boy.SetResearcherDuty(0);
  EXPECT_EQ(Costs::PreviewPlayerTotal().Total(), 40 + 500);
  // The preview works out another tier without setting it. Food rises to 2 × 50 = 100, while the
  // salary does not depend on the tier.
  const ServantFamilyCost rich = Costs::PreviewPlayerTotalAtUpkeepTier(2);
  EXPECT_EQ(rich.FoodCopper, 100);
  EXPECT_EQ(rich.SalaryCopper, 500);
}

TEST_F(Servants, TheYearlyChargeTakesWhatThePreviewSaysEvenOnCredit) {
  SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_铜币_ID, .Name = "铜币", .Type = cfg::ItemType::货币}});
  // Without a servant branch the pass runs but charges nothing.
  EXPECT_EQ(FamilyFactionServantCostPass::Run(&clan).Total(), 0);
  Servant();
  const ServantFamilyCost charged = FamilyFactionServantCostPass::Run(&clan);
  EXPECT_EQ(charged.FoodCopper, 20);
  // The purse starts empty and goes to -20, so the charge is neither refused nor cut to what is
  // there.
  EXPECT_EQ(ItemManager::Instance().copper(), -20);
}

TEST_F(Servants, ALevelWithoutServantSeatsIsAlwaysAtItsCap) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .MaxServantHouseholdCount = 0}, {.Id = 2, .MaxServantHouseholdCount = 1}});
  clan.SetFamilyLevelId(1);
  // No households against 0 seats already counts as full. At the next level there is one seat, and
  // the first household fills it.
  EXPECT_TRUE(Costs::IsServantHouseholdAtCap());
  clan.SetFamilyLevelId(2);
  EXPECT_FALSE(Costs::IsServantHouseholdAtCap());
  Servant();
  EXPECT_TRUE(Costs::IsServantHouseholdAtCap());
}

TEST_F(Servants, ADisloyalHouseholdLeavesAtTheTurnStartButTheLeaderStays) {
  RoleBasic& stays = Servant();
  RoleBasic& goes = Servant();
  // The loyalty has not been lowered yet, so this run must send nobody away.
  ServantFactionLeavePass::Run();
  EXPECT_EQ(goes.familyId(), clan.familyId());

  Loyalty::TrySetLoyalty(kOuter, 0);
  // A servant who leads the clan must stay even when their household goes, or the clan would lose
  // its leader.
  clan.SetFamilyLeader(stays.id());
  ServantFactionLeavePass::Run();
  EXPECT_EQ(goes.familyId(), 0);
  EXPECT_EQ(goes.factionId(), 0);
  EXPECT_EQ(stays.familyId(), clan.familyId());
  // The household's departure is told in the year's news under its registered name.
  EXPECT_TRUE(std::ranges::any_of(JoyfulNewsManager::Instance().briefEntryList(),
                                  [](const auto& line) { return line.extra_name() == "仆家 · 孙"; }));
}

TEST_F(Servants, ExpellingIgnoresLoyaltyAndRemovesTheRecord) {
  RoleBasic& servant = Servant();
  // The main house can't be expelled. The last call fails too, because the first expulsion has
  // already removed the record.
  EXPECT_FALSE(ServantFactionLeavePass::TryExpelBranch(mainHouse));
  EXPECT_TRUE(ServantFactionLeavePass::TryExpelBranch(kOuter));
  EXPECT_EQ(servant.familyId(), 0);
  EXPECT_FALSE(HasEntry(kOuter));
  EXPECT_FALSE(ServantFactionLeavePass::TryExpelBranch(kOuter));
}

}  // namespace
}  // namespace qelmara
