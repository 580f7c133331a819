#pragma once

#include "core/refusal.h"

namespace qelmara {

class TradeSession;

// The player's commands at a market. Each answers true when it went through.
class TradeProtocol {
 public:
  static constexpr char NoAreaTip[] = "交易区不存在";
  static constexpr char NoMarketTip[] = "集市建筑不存在";

  static bool SettleMarketTrade(const TradeSession* session);
  // Buys the treasure-bag pages that the basket lacks.
  static bool ExpandTreasureBagForTrade(const TradeSession* session);
  static bool UpgradeMarket(int areaId);
  // Why the market of the area cannot go up a level now, its price aside.
  static Refusal UpgradeMarketRefusal(int areaId);
};

}  // namespace qelmara
