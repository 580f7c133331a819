/*
 * Settles the player's copper at the end of the year: Run charges the tax and the other costs,
 * settles the tribute, hands the sums to the news and then carries out a starvation if one was
 * armed. What was bought or collected earlier in the turn is held in two running totals, which Run
 * takes and empties, so both must be noted before it is called. The tax shown in a preview and the
 * tax charged come from the same calculation.
 */
#include "gameplay/families/settlement/player_annual_settlement_pass.h"

#include <cstdint>
#include <utility>

#include "base/game_reset.h"
#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_family_annual_tax.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_pass.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Used when the tax table has no row for this tax. It is a percentage, while the other two
// fallbacks are copper per plot and per head.
constexpr int kDefaultKeLiPercent = 10;

// What the turn paid and gathered before the dues, kept until the dues are told.
int turnPurchaseCopper = 0;
int turnSaleCollectedCopper = 0;
const ForgetWithGame forget([] { turnPurchaseCopper = turnSaleCollectedCopper = 0; });

int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

}  // namespace

// Added in 64 bits and then clamped, since three large int amounts can exceed an int together.
int AnnualTaxPreview::Total() const { return SaturateToInt(std::int64_t{KeLiTax} + TianFuTax + DingTax); }

int AnnualTaxPreview::AmountOf(int taxId) const {
  switch (taxId) {
    case GlobalDefines::AnnualTax_课利_ID:
      return KeLiTax;
    case GlobalDefines::AnnualTax_田赋_ID:
      return TianFuTax;
    case GlobalDefines::AnnualTax_丁赋_ID:
      return DingTax;
    default:
      return 0;
  }
}

PlayerAnnualSettlementResult PlayerAnnualSettlementPass::Run() {
  PlayerAnnualSettlementResult result;
  result.turn = CurrentTurn();
  // The household's purchase has already left the purse by now, so the fall from copperStart to
  // copperEnd does not include it.
  result.copperStart = Copper();
  // Taken and zeroed in one step, before the family is checked, so one year's total never carries
  // into the next even when there is nobody to settle.
  result.householdBuyCopper = std::exchange(turnPurchaseCopper, 0);
  result.saleCollectedCopper = std::exchange(turnSaleCollectedCopper, 0);

  Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr && family->IsPlayer()) {
    SettleAnnualTax(*family, result);
    result.homeRestCopper = ButlerProtocol::SettleHomeRestAnnualCost();
    const ServantFamilyCost servants = FamilyFactionServantCostPass::Run(family);
    result.servantFoodCopper = servants.FoodCopper;
    result.servantSalaryCopper = servants.SalaryCopper;
    result.tributeCopper = FamilyVassalHelper::SettleAnnualTributeToPlayer();
    result.saleWaitingCopper = BuildManager::Instance().UncollectedSaleCopperCount();
    // Set before the brief is added, because the news reads this result.
    result.copperEnd = Copper();
    // The purse falls at the turn of the year, after the year's sale was seen: the news says by what.
    JoyfulNewsManager::Instance().TryAddYearEndSettlementBrief(result);
    // The year's sale already waits on the estate to be collected, so only a purse that it cannot mend
    // is told it may starve.
    const int waitingSale = BuildManager::Instance().UncollectedSaleCopperCount();
    // Told only when this settlement causes the deficit. With 20 waiting, a purse going from 50 to
    // -80 goes from 70 to -60 and is told; one that started at -100 was already short and is not
    // told again.
    if (std::int64_t{Copper()} + waitingSale < 0 && std::int64_t{result.copperStart} + waitingSale >= 0) {
      JoyfulNewsManager::Instance().TryAddCopperDeficitBrief();
    }
    TryStarveFromNegativeCopperCrossYear(*family, result);
  }

  // Read again after the starvation step, and also to fill the field when no player family was
  // settled.
  result.copperEnd = Copper();
  return result;
}

// Takes the copper at once and remembers the amount for Run to report. Zero and negative amounts
// are ignored.
void PlayerAnnualSettlementPass::PayHouseholdPurchase(int copper) {
  if (copper <= 0) return;
  ItemProtocol::ForceRemoveCopper(copper);
  turnPurchaseCopper = SaturatingAdd(turnPurchaseCopper, copper);
}

// Only remembers the amount for the report. Unlike the purchase above it moves no copper, so the
// caller must see to the collecting itself.
void PlayerAnnualSettlementPass::NoteSaleCollectedAtTurn(int copper) {
  if (copper > 0) turnSaleCollectedCopper = SaturatingAdd(turnSaleCollectedCopper, copper);
}

void PlayerAnnualSettlementPass::SettleAnnualTax(const Family& family, PlayerAnnualSettlementResult& result) {
  result.tax = PreviewAnnualTax(&family);
  if (result.tax.Total() > 0) ItemProtocol::ForceRemoveCopper(result.tax.Total());
}

// All amounts are zero until the tax feature is unlocked. A null family has no heads or plots, but
// commerce is still taxed on the revenue given or calculated.
AnnualTaxPreview PlayerAnnualSettlementPass::PreviewAnnualTax(const Family* family,
                                                              std::optional<int> industryRevenue) {
  if (!FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax)) return {};

  AnnualTaxPreview tax;
  // Tests whether a revenue was passed, not its value: an explicit 0 is taxed as 0 and does not
  // fall back to the expected sale.
  tax.IndustryRevenue = industryRevenue ? *industryRevenue : CalcIndustryRevenue(family);
  if (family != nullptr) {
    tax.DingCount = family->GetAliveRoleCount();
    tax.LandPlotCount = static_cast<int>(family->posList().size());
  }
  const float keLiRate =
      static_cast<float>(GetTaxParam(GlobalDefines::AnnualTax_课利_ID, kDefaultKeLiPercent)) / 100.0f;
  // Fractions are dropped: 10 percent of 255 is 25.5, so 25 is due.
  tax.KeLiTax = FloorToInt(keLiRate * static_cast<float>(tax.IndustryRevenue));
  tax.TianFuTax =
      tax.LandPlotCount * GetTaxParam(GlobalDefines::AnnualTax_田赋_ID, GlobalDefines::AnnualLandTaxPerPlot);
  tax.DingTax = tax.DingCount * GetTaxParam(GlobalDefines::AnnualTax_丁赋_ID, GlobalDefines::AnnualDingTaxPerPerson);
  return tax;
}

int PlayerAnnualSettlementPass::CalcIndustryRevenue(const Family* family) {
  return YearLedgerSnapshot::CalcExpectedSaleCopper(family);
}

// The fallback serves only a missing row; a row whose Param is 0 makes the rate 0.
int PlayerAnnualSettlementPass::GetTaxParam(int taxId, int fallback) {
  const auto* row = Table<cfg::TbFamilyAnnualTax>().GetOrDefault(taxId);
  return row != nullptr ? row->Param : fallback;
}

std::string PlayerAnnualSettlementPass::BuildTaxExplain(const cfg::FamilyAnnualTax* taxRow) {
  if (taxRow == nullptr) return "";
  const std::string formula = ReplaceAll(taxRow->FormulaDesc, "{param}", std::to_string(taxRow->Param));
  const bool hasBoth = !taxRow->Lore.empty() && !formula.empty();
  // The blank line is added only between two non-empty parts, so a lone lore or formula has no
  // stray spacing.
  return taxRow->Lore + (hasBoth ? "\n\n" : "") + formula;
}

// Takes the list by value because it strikes the leader from it. With leader 3, the list 3, 7, 9
// leaves a draw between 7 and 9, while 3 alone is still picked.
RoleBasic* PlayerAnnualSettlementPass::PickStarvationVictim(const Family& family, std::vector<RoleId> candidates) {
  if (candidates.empty()) return nullptr;
  // The leader starves last.
  if (candidates.size() > 1) std::erase(candidates, family.leaderId());
  return RoleManager::Instance().GetRole(GameRng::Pick(candidates));
}

void PlayerAnnualSettlementPass::TryStarveFromNegativeCopperCrossYear(const Family& family,
                                                                      PlayerAnnualSettlementResult& result) {
  // The armed flag decides, not the purse: a debt that first arises in this settlement starves
  // nobody now.
  if (!NegativeCopperCrossYearGate::PendingStarvationPenalty()) return;
  // Cleared before a victim is sought, so one insistence is spent even if nobody can be picked.
  NegativeCopperCrossYearGate::ClearPendingStarvationPenalty();

  RoleBasic* victim = PickStarvationVictim(family, family.aliveRoleList());
  if (victim == nullptr) return;
  result.starved = true;
  // The id is kept before the death is carried out, and the brief below uses it instead of the
  // role pointer.
  result.starvedRoleId = victim->id();
  RoleManager::Instance().roleDeathComponent().KillRole(victim, GlobalDefines::角色编年史_离世_饥寒,
                                                        /*writeChronicle=*/true, /*notifyDeathRedDot=*/true);
  JoyfulNewsManager::Instance().TryAddStarvationBrief(result.starvedRoleId);
}

}  // namespace qelmara
