#pragma once

#include <optional>
#include <span>
#include <vector>
#include "base/cell.h"
#include "base/ids.h"
#include "config/records/item_price.h"
#include "messages/economy/trade.h"

namespace qelmara {

class BuildIndustryNode;

namespace cfg {
struct TradeArea;
}

// The rules of the markets: their areas, funds, seasons and prices. Rates are in basis points.
class TradeComponent {
 public:
  struct NodeSupply {
    BuildUnitId unitId;
    int count;
  };

  // Each may answer null.
  static const cfg::TradeArea* GetTradeAreaCfg(int areaId);
  static const cfg::TradeArea* GetTradeAreaByMarketBuild(BuildUnitId marketUnitId);
  static const cfg::TradeArea* GetTradeAreaByPos(Cell cell);

  // The industries that a new clan may take up there: the area's own, or else all of them.
  static std::vector<int> GetNpcIndustryNodePool(Cell mansionCell);
  static std::vector<int> CollectAllIndustryNodeIds();

  // A market's level. Its row holds the price of leaving that level.
  static int GetFundPoolMax(int marketLevel);
  static std::optional<cfg::ItemPrice> GetUpgradeConsume(int currentLevel);
  // -1 at the top level.
  static int GetNextLevelFundPoolMax(int currentLevel, int maxLevel);

  // Prices are at least 1.
  static int GetSellTaxBp(bool occupied);
  static int CalcDisplayBuyPrice(int itemId, int seasonBiasBp, int shortBiasBp);
  static int CalcSellReceivePrice(int buyPrice, int taxBp);

  // Seasons.
  static int GetYearsUntilRestock(int currentTurn, int seasonStartTurn);
  static bool ShouldRefreshSeason(int currentTurn, int seasonStartTurn);
  static void RefreshAreaSeason(msg::TradeAreaInfo& area, const cfg::TradeArea& row);
  static void RegressShortBias(msg::TradeAreaInfo& area);

 private:
  // In proportion to the counts, by largest remainder.
  static std::vector<msg::TradeSupplySource> DistributeSupply(std::span<const NodeSupply> nodes, int units);
  // Sorted by CellBefore, to be searched.
  static std::vector<Cell> SortedCellsOf(const cfg::TradeArea& area);
  static bool CellBefore(Cell a, Cell b);
  // In ascending order.
  static std::vector<int> CollectSpecialtyItemIds();
  // Of the nodes standing in the area, in registry order.
  static std::vector<NodeSupply> CollectNodeSupplyCounts(int itemId,
                                                         std::span<const BuildIndustryNode* const> areaNodes);
  // Scarce goods are dear, and plentiful ones cheap.
  static int RollSeasonBiasBp(int stock);
};

}  // namespace qelmara
