#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "base/geometry.h"
#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The market of one trade area.
struct MarketMainUIParam {
  int areaId = 0;
};

// One market: who holds it, its tax, funds and level, and the estates that supply it this season.
class MarketMainUI : public UIScreen<MarketMainUI> {
 public:
  struct MarketSupplyRow {
    BuildUnitId buildUnitId = 0;
    int contributeCount = 0;
    int itemId = 0;
  };

  // Where the tutorial points.
  std::optional<Rect> TryGetTradeButtonRect() const;

 private:
  void RefreshAll();

  void OnInit() override;
  void OnShow() override;
  // A begging game played from here uses up the market's chance.
  void OnResume() override { RefreshAll(); }

  void RefreshUpgrade(const class BuildBasic& market);
  void RefreshSupplyRows();
  void RefreshBegMiniGame(const class BuildBasic& market);
  void OnTradeClick();
  void OnUpgradeClick();
  void OnBegMiniGameClick();
  void OnLevelTipClick();

  int areaId = 0;
  std::vector<MarketSupplyRow> supplyRows;
};

}  // namespace qelmara
