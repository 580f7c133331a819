#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The steward's account book of the year. When the household falls short it buys the rest and ends the year.
class YearLedgerUI : public UIScreen<YearLedgerUI> {
 public:
  static constexpr char ColorOk[] = "#32845B";
  static constexpr char ColorBad[] = "#B64E48";

  std::optional<Rect> TryGetHouseholdSectionRect() const;
  std::optional<Rect> TryGetTaxSectionRect() const;

 private:
  void OnInit() override;
  void OnShow() override;

  void RenderProduction();
  void RenderHousehold();
  void RenderSales();
  void RenderTaxes();
  void RenderFooter();
  void ShowTaxExplain(int taxId);
  void OnBuyAndCrossYearClick();
  void ConfirmPurchase();
  void EndYear(int purchaseCopper);

  std::optional<YearLedgerSnapshot> snapshot_;
};

}  // namespace qelmara
