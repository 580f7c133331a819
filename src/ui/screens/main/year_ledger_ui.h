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
  static constexpr char TipDefault[] = "主子，这是本年府中账本";
  static constexpr char TipHouseholdShortage[] = "主子，今年家用仍有不足，请您及时补足";
  static constexpr char ColorOk[] = "#32845B";
  static constexpr char ColorBad[] = "#B64E48";

  // What the steward says above the book: why the year loses, and what would help.
  static std::string StewardLine(const YearLedgerSnapshot& ledger, std::int64_t copper);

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
