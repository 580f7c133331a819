/*
 * Runs yearly production on the player's buildings and checks what the forecast, the year's end
 * and the harvest each leave behind. Output first waits uncollected on the building side and
 * reaches the bag later, through a harvest call or, for copper, at a following year end. The order
 * of calls inside a test therefore decides where the goods are when they are counted.
 */
#include "config/tables/tb_trait.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "support/test_people.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using testing::ElementsAre;
using testing::Pair;

class ProductionTest : public EstateFixture {
 protected:
  BuildIndustryNode& OwnStaffedFarm() {
    BuildIndustryNode& farm = OwnFarm();
    BuildProtocol::AddLeader(farm.unitId(), AddClanMember(player).id());
    return farm;
  }
};

TEST_F(ProductionTest, TheHouseholdEatsFirstAndTheHarvestIsWhatTheLedgerPromised) {
  constexpr int kLikesRice = 8014;
  AddRows<cfg::TbTrait>({{.Id = kLikesRice, .TraitType = cfg::TraitType::家用特质, .HouseholdItems = {{kRice, 4}}}});
  AddPerson({.family = player.familyId(), .traits = {kLikesRice}});
  Own(kPaddy);
  Own(kMill);
  Own(kPaddy, {.built = false});
  Own(kMill, {.built = false});

  const FamilyProduction year = FamilyProductionCollector::Collect(&player);
  // The trait asks for 4 rice, which the household takes before the mill gets its share; the mill
  // then makes 5 and 1 rice is left raw.
  EXPECT_THAT(year.produced, ElementsAre(Pair(kRice, 4), Pair(kMilled, 5)));
  EXPECT_THAT(year.remainingRaw, ElementsAre(Pair(kRice, 1)));
  EXPECT_EQ(YearLedgerSnapshot::BuildForPlayer().expectedSaleCopper, 160);

  buildings.GameTurnEnd();
  EXPECT_EQ(items.copper(), 0);
  BuildProtocol::HarvestUncollectedSaleCopper();
  EXPECT_EQ(items.copper(), 160);
  BuildProtocol::HarvestUncollectedSaleCopper();
  EXPECT_EQ(screen.lastTip(), "暂无可收取的产物");
}

TEST_F(ProductionTest, WhatIsLeftUncollectedIsNotLost) {
  Own(kPaddy);
  BuildIndustryNode& farm = OwnStaffedFarm();
  for (int year = 0; year < 4; ++year) buildings.GameTurnEnd();
  // Each year brings 100 copper and banks what the year before left waiting, so after four ends
  // 300 is in the bag and 100 still waits. Specialty progress grows by 60 a year and 100 makes one
  // unit: 60, 120, 80, 140 gives 2 units and a rest of 40.
  EXPECT_EQ(items.copper(), 300);
  EXPECT_EQ(farm.specialtyProgress(), 40);
  EXPECT_EQ(BuildProtocol::CountEconomyHarvestSlots(), 2);

  BuildProtocol::HarvestAllEconomyProducts(BuildProtocol::TryBuildEconomyHarvestPlan());
  EXPECT_EQ(items.copper(), 400);
  EXPECT_EQ(items.GetCount(kRedRice), 2);
  EXPECT_THAT(screen.tips, ElementsAre(testing::StartsWith("获得 100 "), testing::StartsWith("获得 2 ")));
  EXPECT_FALSE(BuildProtocol::TryBuildEconomyHarvestPlan().HasAny());
}

TEST_F(ProductionTest, GoodsStayOnTheNodeWhileThePlayerIsAskedAboutAFullBag) {
  BuildIndustryNode& farm = OwnFarm();
  farm.AddSpecialtyProgress(500 * BuildIndustryNode::kProgressPerSpecialty);
  ASSERT_EQ(farm.GrantSpecialtyFromProgress(), 500);
  BuildProtocol::HarvestBuildSpecialty(farm.unitId());
  // The question comes before any transfer, so both counts below must read as if nothing had been
  // harvested.
  EXPECT_TRUE(screen.notify.has_value());
  EXPECT_EQ(farm.uncollected_specialty().count(), 500);
  EXPECT_EQ(items.GetCount(kRedRice), 0);
}

TEST_F(ProductionTest, AProductionOrderBuysThreeYearsOfProgress) {
  BuildIndustryNode& farm = OwnStaffedFarm();
  farm.AddSpecialtyProgress(50);
  BuildProtocol::SuperProduceSpecialty(farm.unitId());
  EXPECT_EQ(screen.lastTip(), "生产令不足");

  items.AddItem(60002, 2);
  BuildProtocol::SuperProduceSpecialty(farm.unitId());
  EXPECT_EQ(items.GetCount(kRedRice), 2);
  // 50 + 3 × 60 = 230, which is 2 units and a rest of 30. The refused call above must have left
  // the 50 untouched for this to hold.
  EXPECT_EQ(farm.specialtyProgress(), 30);
  EXPECT_FALSE(farm.HasUncollectedSpecialty());

  // Nobody leads this farm, so the order yields no progress, yet it is still used up.
  BuildProtocol::SuperProduceSpecialty(Own(kFarm));
  EXPECT_EQ(screen.lastTip(), "名产进度+0");
  EXPECT_EQ(items.GetCount(60002), 0);
}

}  // namespace
}  // namespace qelmara
