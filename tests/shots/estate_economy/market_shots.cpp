/*
 * Takes pictures of the market, the roaming merchant and the begging mini-game, each over a world
 * that HomeMarket or MerchantYear builds afresh. A shot first changes the game through its
 * managers, then opens a screen on that state and taps its way to the view it wants. A body that
 * never calls Save gets one picture, named after the shot, once it returns. The runner forks a
 * process for each shot, so the goods, years and scores set here don't reach the next one.
 */
#include "config/tables/tb_trade_area.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_feedback_ui.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"
#include "ui/screens/estate_economy/markets/mini_game_main_ui.h"
#include "ui/screens/estate_economy/markets/roaming_merchant_ui.h"

namespace qelmara {
namespace {

// The market of the trade area around the clan's seat, with a few treasures in the bag.
int HomeMarket() {
  const Family& clan = StartNewWorld();
  ItemProtocol::AddItem(1, 3000);
  // Two calls instead of a count of 2, because the last argument differs between them: 420 and
  // 760.
  ItemManager::Instance().AddItem(30001, 1, true, 420);
  ItemManager::Instance().AddItem(30001, 1, true, 760);
  for (const int id : {40001, 40003, 30004}) ItemProtocol::AddItem(id, 1);
  // The clan's seat must lie inside a trade area, for the result is used at once.
  return TradeComponent::GetTradeAreaByPos(clan.centerPos())->Id;
}

// The third year, when the merchant first comes, with goods to sell him.
void MerchantYear() {
  // Called for the world and the bag it sets up; the area id isn't needed here. It has to come
  // first, since it starts the world that the goods and the years belong to.
  HomeMarket();
  for (const int id : {50004, 50020}) ItemProtocol::AddItem(id, 1);
  PassYears(2);
}

}  // namespace

SHOT(RoamingMerchantUI) {
  MerchantYear();
  ui.Open<RoamingMerchantUI>();
}

// A grown clan's purse still fits the shelf's line.
SHOT(RoamingMerchantUIRich) {
  MerchantYear();
  // Added after the two years have passed, so that their income and costs can't change this sum.
  ItemManager::Instance().AddItem(1, 574348);
  ItemManager::Instance().AddItem(2, 120);
  ui.Open<RoamingMerchantUI>();
}

SHOT(RoamingMerchantUIBought) {
  MerchantYear();
  ui.Open<RoamingMerchantUI>();
  ui.Tap(UIDefines::RoamingMerchantBuyUI, "btnp购买", 1);
  // Waits three seconds before the capture, so the purchase has played out.
  ui.Save("RoamingMerchantUIBought", 3);
}

// An item's detail, opened from the merchant's shelf, names the price on its card, in yuanbao for a yuanbao slot.
SHOT(RoamingMerchantUIItem) {
  MerchantYear();
  ui.Open<RoamingMerchantUI>();
  ui.Tap(UIDefines::RoamingMerchantBuyUI, "btnp道具", 6);
  ui.Save("RoamingMerchantUIItem", 3);
}

SHOT(RoamingMerchantSoldUI) {
  MerchantYear();
  ui.Open<RoamingMerchantUI>({.openType = UIDefines::RoamingMerchantSoldUI});
}

SHOT(RoamingMerchantSoldUIHaggling) {
  MerchantYear();
  ui.Open<RoamingMerchantUI>({.openType = UIDefines::RoamingMerchantSoldUI});
  // Each pass opens the picker, selects row 0, 1 or 2, confirms and closes the picker again, so
  // that the next pass finds the sale page on top.
  for (int row = 0; row < 3; ++row) {
    ui.Tap(UIDefines::RoamingMerchantSoldUI, "btnpBG");
    ui.Tap(UIDefines::ItemSelectUI, "btnpBG", row);
    ui.TapText("选用");
    ui.Tap(UIDefines::ItemSelectUI, "btnpClose");
  }
  ui.Tap(UIDefines::RoamingMerchantSoldUI, "btnp开始交易");
  // The merchant may close the haggling before the fourth probe, as the world's dice have it.
  for (int i = 0; i < 4 && ui.Sees("议价试探"); ++i) ui.Tap(UIDefines::RoamingMerchantSoldUI, "btnp议价试探");
  ui.Save("RoamingMerchantSoldUIHaggling", 3);
}

// HomeMarket runs while the argument is built, so the world stands before the screen opens.
SHOT(MarketMainUI) { ui.Open<MarketMainUI>({.areaId = HomeMarket()}); }

SHOT(MarketMainUIBegging) {
  const int area = HomeMarket();
  // The trigger takes the MarketId from the area's config, while the page below takes the area's
  // own id.
  MiniGameManager::Instance().SetTriggerMarketId(static_cast<int>(TradeComponent::GetTradeAreaCfg(area)->MarketId));
  ui.Open<MarketMainUI>({.areaId = area});
}

SHOT(MiniGameMainUI) {
  HomeMarket();
  ui.Open<MiniGameMainUI>({.gameId = MiniGameDefines::乞讨_GAME_ID});
}

SHOT(BegMiniGameUI) {
  HomeMarket();
  ui.Open<MiniGameMainUI>({.gameId = MiniGameDefines::乞讨_GAME_ID});
  ui.Tap(UIDefines::MiniGameMainUI, "btnp开始游戏简单");
  // Lets the game run for seven seconds; the save then adds no wait of its own, so the picture
  // shows that moment.
  ui.Wait(7);
  ui.Save("BegMiniGameUI", 0);
}

SHOT(BegMiniGameFeedbackUI) {
  HomeMarket();
  // The stored best, 900 and 3, agrees with the records passed to the page below, and this round's
  // 650 and 2 stay under it.
  MiniGameManager::Instance().TrySaveBegGameScore(900, 3);
  ui.Open<BegMiniGameFeedbackUI>({.铜币数量 = 650,
                                  .元宝数量 = 2,
                                  .剩余生命 = 3,
                                  .rating = BegMiniGameFeedbackUIParam::Rating::妙手,
                                  .历史铜币最高 = 900,
                                  .历史元宝最高 = 3,
                                  .firstGet = true});
}

SHOT(MarketTradeUI) { ui.Open<MarketTradeUI>({.areaId = HomeMarket()}); }

SHOT(MarketTradeUIMarked) {
  ui.Open<MarketTradeUI>({.areaId = HomeMarket()});
  ui.Tap(UIDefines::MarketTradeUI, "btnp卖出");
  ui.Tap(UIDefines::MarketTradeUI, "btnp买入");
  ui.Tap(UIDefines::MarketTradeUI, "btnp买入");
  ui.Save("MarketTradeUIMarked");
}

}  // namespace qelmara
