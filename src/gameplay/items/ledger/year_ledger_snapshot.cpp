/*
 * Works out a family's yearly account by collecting its production once and passing that output
 * through fill steps that add to one ledger. Sales must be filled before taxes, because the tax
 * preview reads the expected sale total. Taxes must be filled before upkeep and tributes, because
 * the tax lines are sorted by id and the later lines are appended behind them. The copper totals
 * are filled whether or not display entries are asked for, and running sums saturate instead of
 * overflowing.
 */
#include "gameplay/items/ledger/year_ledger_snapshot.h"

#include <map>

#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_family_annual_tax.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/family_vassal_helper.h"

namespace qelmara {
namespace {

using ServantCosts = FamilyFactionServantCostHelper;
// Tribute lines count down from here by family id, so family 7 gets -100007 and no two vassals
// share a line id.
constexpr int kFirstTributeTaxId = -100000;

// Units by item, in ascending id order.
using Units = std::map<int, int>;

// The raw goods left over stay apart from the produced ones: they are sold whole and never count
// towards the household's needs.
struct YearOutput {
  Units produced;
  Units remainingRaw;
  Units demand;
};

Units Sorted(const ItemCounts& counts) { return {counts.begin(), counts.end()}; }

int UnitsOf(const Units& units, int itemId) { return units.contains(itemId) ? units.at(itemId) : 0; }

// Without a family all three maps are empty, so the household and sales steps add nothing. The
// demand that came with the production is preferred; the household manager is asked only when
// there is none.
YearOutput CollectProduction(const Family* family) {
  if (family == nullptr) return {};
  const FamilyProduction production = FamilyProductionCollector::Collect(family);
  return {
      Sorted(production.produced), Sorted(production.remainingRaw),
      Sorted(production.householdDemand ? *production.householdDemand
                                        : CalendarHouseholdManager::Instance().GetPlayerTotalHouseholdDemand(family))};
}

// An item found in both maps becomes one entry: 3 produced and 4 raw left over are listed as 7.
// Amounts below 1 are skipped before the map is indexed, which would otherwise create an empty
// entry.
void FillProduction(YearLedgerSnapshot& ledger, const YearOutput& output) {
  Units totals;
  for (const Units* units : {&output.produced, &output.remainingRaw}) {
    for (const auto& [itemId, amount] : *units) {
      if (amount >= 1) totals[itemId] = SaturatingAdd(totals[itemId], amount);
    }
  }
  for (const auto& [itemId, amount] : totals) ledger.productionEntries.push_back({itemId, amount});
}

// Buys only what production does not cover: a need of 10 with 4 made, at 5 copper each, adds 30.
// Stock in the storehouse is not looked at.
void FillHousehold(YearLedgerSnapshot& ledger, const YearOutput& output, bool listEntries) {
  for (const auto& [itemId, need] : output.demand) {
    if (need < 1) continue;
    const int have = UnitsOf(output.produced, itemId);
    const int cost = SaturatingMultiply(YearLedgerSnapshot::GetBuyPriceCopper(itemId), std::max(need - have, 0));
    ledger.householdBuyCopper = SaturatingAdd(ledger.householdBuyCopper, cost);
    if (listEntries) ledger.householdEntries.push_back({itemId, have, need});
  }
  // False sorts before true, so the goods that fall short come first.
  SortBy(ledger.householdEntries, &YearLedgerSnapshot::HouseholdEntry::satisfied);
}

// Sells what the household leaves over: 10 made against a demand of 4, at 5 copper each, bring 30.
// A demand above production gives a negative amount, which is dropped. An item without a copper
// price is still listed, at 0.
void FillSales(YearLedgerSnapshot& ledger, const YearOutput& output, bool listEntries) {
  const auto sell = [&](int itemId, int amount) {
    if (amount < 1) return;
    const int copper = SaturatingMultiply(amount, YearLedgerSnapshot::GetSellPriceCopper(itemId));
    ledger.expectedSaleCopper = SaturatingAdd(ledger.expectedSaleCopper, copper);
    if (listEntries) ledger.saleEntries.push_back({itemId, amount, copper});
  };
  for (const auto& [itemId, amount] : output.produced) sell(itemId, amount - UnitsOf(output.demand, itemId));
  // Demand is not taken off here, and an item that is also in the produced map gets a second sale
  // entry.
  for (const auto& [itemId, amount] : output.remainingRaw) sell(itemId, amount);
}

void FillTaxes(YearLedgerSnapshot& ledger, const Family* family, bool listEntries) {
  // While the feature is locked, the preview and the tax total keep their defaults and no tax line
  // is listed.
  if (!FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax)) return;
  ledger.taxPreview = PlayerAnnualSettlementPass::PreviewAnnualTax(family, ledger.expectedSaleCopper);
  ledger.totalTaxCopper = ledger.taxPreview.Total();
  if (!listEntries) return;
  // Each tax row gets a line, even one that comes to 0, unlike the upkeep and tribute lines.
  for (const cfg::FamilyAnnualTax& tax : Table<cfg::TbFamilyAnnualTax>().DataList()) {
    ledger.taxEntries.push_back({tax.Id, tax.Name, ledger.taxPreview.AmountOf(tax.Id)});
  }
  SortBy(ledger.taxEntries, &YearLedgerSnapshot::TaxEntry::taxId);
}

void FillUpkeepAndTributes(YearLedgerSnapshot& ledger, const Family* family, bool listEntries) {
  const auto list = [&](YearLedgerSnapshot::TaxEntry entry) {
    // Only the display line depends on the flag and on a positive amount; the totals are set
    // outside this helper.
    if (listEntries && entry.copper > 0) ledger.taxEntries.push_back(std::move(entry));
  };
  ledger.homeRestCopper = ButlerManager::Instance().GetHomeRestTotalAnnualCost();
  list({YearLedgerSnapshot::kHomeRestTaxId, HomeRestHelper::YearLedgerName, ledger.homeRestCopper});

  const ServantFamilyCost servants = FamilyFactionServantCostHelper::PreviewPlayerTotal(family);
  ledger.servantFoodCopper = servants.FoodCopper;
  ledger.servantSalaryCopper = servants.SalaryCopper;
  list({.taxId = ServantCosts::YearLedgerFoodEntryId,
        .name = ServantCosts::YearLedgerFoodName,
        .copper = servants.FoodCopper,
        .hideExplain = true});
  list({.taxId = ServantCosts::YearLedgerSalaryEntryId,
        .name = ServantCosts::YearLedgerSalaryName,
        .copper = servants.SalaryCopper,
        .hideExplain = true});

  for (const Family* vassal : FamilyVassalHelper::CollectPlayerVassals()) {
    // A negative tribute counts as 0, so a vassal can never lower the total.
    const int tribute = std::max(FamilyVassalHelper::GetAnnualTributeCopper(vassal), 0);
    ledger.vassalTributeCopper = SaturatingAdd(ledger.vassalTributeCopper, tribute);
    list({.taxId = kFirstTributeTaxId - vassal->familyId(),
          .name = "附庸岁贡 · " + vassal->name() + "氏",
          .copper = tribute,
          .isIncome = true,
          .hideExplain = true});
  }
}

}  // namespace

YearLedgerSnapshot YearLedgerSnapshot::BuildForPlayer(bool includeDisplayEntries) {
  const Family* family = FamilyManager::Instance().myFamily();
  const YearOutput output = CollectProduction(family);
  YearLedgerSnapshot ledger;
  // Production has no copper total of its own, so this step is needed only for display.
  if (includeDisplayEntries) FillProduction(ledger, output);
  FillHousehold(ledger, output, includeDisplayEntries);
  FillSales(ledger, output, includeDisplayEntries);
  FillTaxes(ledger, family, includeDisplayEntries);
  FillUpkeepAndTributes(ledger, family, includeDisplayEntries);
  return ledger;
}

// Every total but the purchase stays 0 here, so the net figures of this ledger mean nothing.
YearLedgerSnapshot YearLedgerSnapshot::BuildHouseholdForPlayer() {
  YearLedgerSnapshot ledger;
  FillHousehold(ledger, CollectProduction(FamilyManager::Instance().myFamily()), true);
  return ledger;
}

int YearLedgerSnapshot::CalcExpectedSaleCopper(const Family* family) {
  YearLedgerSnapshot ledger;
  FillSales(ledger, CollectProduction(family), false);
  return ledger.expectedSaleCopper;
}

int YearLedgerSnapshot::GetSellPriceCopper(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  return item != nullptr && item->Price.ItemId == GlobalDefines::item_铜币_ID ? item->Price.Count : 0;
}

// An item without a copper price costs 0 to buy, so running short of it adds nothing to the
// purchase and does not by itself count as a household shortage.
int YearLedgerSnapshot::GetBuyPriceCopper(int itemId) {
  return RoundToInt(GetSellPriceCopper(itemId) * GetHouseholdBuyPriceRate());
}

int YearLedgerSnapshot::expectedNetCopper() const {
  // The first operand is widened so that the whole chain runs in 64 bits and is clamped once at
  // the end. Sales of 1000 and tribute of 200, less 100, 50, 30 and 120, leave 900.
  return SaturateToInt(std::int64_t{expectedSaleCopper} + vassalTributeCopper - totalTaxCopper - homeRestCopper -
                       servantFoodCopper - servantSalaryCopper);
}

int YearLedgerSnapshot::netAfterTaxAndBuyCopper() const {
  return SaturateToInt(std::int64_t{expectedNetCopper()} - householdBuyCopper);
}

}  // namespace qelmara
