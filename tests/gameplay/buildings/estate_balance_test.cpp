// The shipped economy as a new player meets it: what the first year affords, and where idleness leads.
#include <gtest/gtest.h>

#include <cstdint>

#include "config/tables/tb_role_gen_origin.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"
#include "support/recorders/notify_recorder.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

constexpr int kPaddy = 3001000;
constexpr int kRice = 10001;

std::int64_t Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

bool BuyPlot(Family& clan) {
  for (const Cell cell : clan.GetNeighbors()) {
    if (!FamilyManager::Instance().IsPosHasOwner(cell) && MapProtocol::BuyPos(clan.familyId(), cell)) return true;
  }
  return false;
}

bool BuildPaddy(Family& clan) {
  for (const Cell cell : clan.posList()) {
    if (MapManager::Instance().CheckPosCanPlaceBuild(kPaddy, cell)) {
      return MapProtocol::AddBuild(clan.familyId(), cell, kPaddy, false);
    }
  }
  return false;
}

TEST(EstateBalanceTest, EveryOriginAffordsTwoPlotsAndAPaddyInTheFirstYearAndThenEatsThreeRice) {
  const NotifyRecorder screen;
  for (const cfg::RoleGenOrigin& origin : Table<cfg::TbRoleGenOrigin>().DataList()) {
    SCOPED_TRACE(origin.Name);
    Family& clan = StartNewWorld({.origin = origin.Id});
    EXPECT_TRUE(BuyPlot(clan));
    EXPECT_TRUE(BuyPlot(clan));
    EXPECT_TRUE(BuildPaddy(clan));
    EXPECT_GE(Copper(), 0);
    EXPECT_EQ(FamilyProductionCollector::GetHouseholdNeedRaw(&clan, kRice), 3);
  }
}

// Ending each year as the next-year button does, with nothing built: the harvest is gathered and the household's
// shortfall bought at the market, year after year.
TEST(EstateBalanceTest, AClanThatDoesNothingSlidesIntoDebt) {
  const NotifyRecorder screen;
  for (const cfg::RoleGenOrigin& origin : Table<cfg::TbRoleGenOrigin>().DataList()) {
    SCOPED_TRACE(origin.Name);
    Family& clan = StartNewWorld({.origin = origin.Id});
    const FamilyId familyId = clan.familyId();
    for (int year = 1; year <= 5; ++year) {
      const BuildProtocol::EconomyHarvestPlan plan = BuildProtocol::TryBuildEconomyHarvestPlan();
      if (plan.HasAny()) BuildProtocol::HarvestAllEconomyProducts(plan);
      const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
      ASSERT_TRUE(ledger.HasHouseholdShortage()) << "year " << year;
      EXPECT_LT(ledger.netAfterTaxAndBuyCopper(), 0) << "year " << year;
      const std::int64_t before = Copper();
      ItemProtocol::ForceRemoveCopper(ledger.householdBuyCopper);
      PassYears(1);
      // A lone founder may not live through these years, and a line that has ended buys nothing more.
      const Family* line = FamilyManager::Instance().GetFamily(familyId);
      if (line == nullptr || line->aliveRoleList().empty()) break;
      EXPECT_LT(Copper(), before) << "year " << year;
    }
  }
}

}  // namespace
}  // namespace qelmara
