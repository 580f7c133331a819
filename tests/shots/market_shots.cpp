/*
 * Pictures the market screens of the trade area at the clan's seat, with goods added to the bag.
 * HomeMarket builds the world and returns the area's id; as an argument it runs before ui.Open, so
 * the screen opens on a finished world.
 */
#include "config/tables/tb_trade_area.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_component.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"

namespace qelmara {
namespace {

// The market of the trade area around the clan's seat, with a few treasures in the bag.
int HomeMarket() {
  const Family& clan = StartNewWorld();
  ItemProtocol::AddItem(1, 3000);
  // Two of the same item that differ in the last argument, 420 and 760.
  ItemManager::Instance().AddItem(30001, 1, true, 420);
  ItemManager::Instance().AddItem(30001, 1, true, 760);
  for (const int id : {40001, 40003, 30004}) ItemProtocol::AddItem(id, 1);
  return TradeComponent::GetTradeAreaByPos(clan.centerPos())->Id;
}

}  // namespace

SHOT(MarketMainUI) { ui.Open<MarketMainUI>({.areaId = HomeMarket()}); }

SHOT(MarketTradeUI) { ui.Open<MarketTradeUI>({.areaId = HomeMarket()}); }

SHOT(MarketTradeUIMarked) {
  ui.Open<MarketTradeUI>({.areaId = HomeMarket()});
  ui.Tap(UIDefines::MarketTradeUI, "btnp卖出");
  ui.Tap(UIDefines::MarketTradeUI, "btnp买入");
  ui.Tap(UIDefines::MarketTradeUI, "btnp买入");
  ui.Save("MarketTradeUIMarked");
}

}  // namespace qelmara
