#pragma once

#include <string>
#include <vector>

#include "config/records/id_count.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"

namespace qelmara {

class Family;

// The player family's coming year in copper. Computed on demand and never saved.
struct YearLedgerSnapshot {
  struct Entry {
    int itemId;
    int amount;
  };

  struct HouseholdEntry {
    bool satisfied() const { return have >= need; }

    int itemId;
    int have;
    int need;
  };

  struct SaleEntry {
    int itemId;
    int amount;
    int copper;
  };

  struct TaxEntry {
    int taxId;
    std::string name;
    int copper;
    bool isIncome = false;
    bool hideExplain = false;
  };

  static constexpr int kHomeRestTaxId = HomeRestHelper::YearLedgerEntryId;

  // Without the display entries only the totals are filled.
  static YearLedgerSnapshot BuildForPlayer(bool includeDisplayEntries = true);
  // Only the household's entries and its purchase.
  static YearLedgerSnapshot BuildHouseholdForPlayer();
  static int GetNetAfterTaxAndBuyForPlayer() { return BuildForPlayer(false).netAfterTaxAndBuyCopper(); }
  static bool HasPlayerHouseholdShortage() { return BuildHouseholdForPlayer().HasHouseholdShortage(); }
  static int CalcExpectedSaleCopper(const Family* family);

  // 0 for an item that is not priced in copper.
  static int GetSellPriceCopper(int itemId);
  static int GetBuyPriceCopper(int itemId);

  int netAfterTaxAndBuyCopper() const;
  bool HasHouseholdShortage() const { return householdBuyCopper > 0; }

  std::vector<Entry> productionEntries;
  std::vector<HouseholdEntry> householdEntries;
  std::vector<SaleEntry> saleEntries;
  std::vector<TaxEntry> taxEntries;
  int expectedSaleCopper = 0;
  int totalTaxCopper = 0;
  int homeRestCopper = 0;
  int servantFoodCopper = 0;
  int servantSalaryCopper = 0;
  int vassalTributeCopper = 0;
  int householdBuyCopper = 0;
  AnnualTaxPreview taxPreview;

 private:
  static constexpr double GetHouseholdBuyPriceRate() { return 1.0; }
  // Leaves the household's purchase out.
  int expectedNetCopper() const;
};

}  // namespace qelmara
