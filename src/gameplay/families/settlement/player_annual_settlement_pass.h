#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

namespace cfg {
struct FamilyAnnualTax;
}  // namespace cfg

class Family;
class RoleBasic;

// The three taxes of one year, and what each was computed from.
struct AnnualTaxPreview {
  int IndustryRevenue = 0;
  int KeLiTax = 0;  // on commerce
  int LandPlotCount = 0;
  int TianFuTax = 0;  // on land
  int DingCount = 0;
  int DingTax = 0;  // on heads

  int Total() const;
  int AmountOf(int taxId) const;
  bool operator==(const AnnualTaxPreview&) const = default;
};

// What one year's end took from the player.
struct PlayerAnnualSettlementResult {
  int turn = 0;
  int copperStart = 0;
  int copperEnd = 0;
  AnnualTaxPreview tax;
  int homeRestCopper = 0;
  int servantFoodCopper = 0;
  int servantSalaryCopper = 0;
  int tributeCopper = 0;
  // Paid and collected as the year turned, before the dues: the household's purchase, and the last year's sale that
  // the turn gathered from the estate unasked.
  int householdBuyCopper = 0;
  int saleCollectedCopper = 0;
  // This year's sale, left on the estate to be collected in the new year.
  int saleWaitingCopper = 0;
  bool starved = false;
  RoleId starvedRoleId = 0;
};

// The player's dues at the end of the year. They are taken by force, so copper may go negative.
class PlayerAnnualSettlementPass {
 public:
  static PlayerAnnualSettlementResult Run();

  // The household's purchase of the year that is turning, taken by force; the year's news tells it with the dues.
  static void PayHouseholdPurchase(int copper);
  // Sale copper that the turn itself gathered, which the player never saw come in.
  static void NoteSaleCollectedAtTurn(int copper);

  // Without a revenue, the expected sale of this year's surplus is taxed.
  static AnnualTaxPreview PreviewAnnualTax(const Family* family, std::optional<int> industryRevenue = std::nullopt);
  static std::string BuildTaxExplain(const cfg::FamilyAnnualTax* taxRow);

 private:
  static int CalcIndustryRevenue(const Family* family);
  static int GetTaxParam(int taxId, int fallback);
  static void SettleAnnualTax(const Family& family, PlayerAnnualSettlementResult& result);
  static RoleBasic* PickStarvationVictim(const Family& family, std::vector<RoleId> candidates);
  static void TryStarveFromNegativeCopperCrossYear(const Family& family, PlayerAnnualSettlementResult& result);
};

}  // namespace qelmara
