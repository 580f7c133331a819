/*
 * Shows one trade area's market and lets the player upgrade it, open its trade screen or start the
 * begging game. The screen keeps the area id and reads the area, building and config afresh in
 * RefreshAll, which runs on show, on matching trade events and after a confirmed upgrade.
 * RefreshAll then passes the market on to the parts for upgrade cost, supplied goods and mini
 * game.
 */
#include "ui/screens/estate_economy/markets/market_main_ui.h"

#include <fmt/format.h>
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trade_area.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_event.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_protocol.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"
#include "ui/screens/estate_economy/markets/mini_game_main_ui.h"
#include "views/market_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MarketMainUI);

void MarketMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp物资交易.OnClick([this] { OnTradeClick(); });
  view.btnp升级.OnClick([this] { OnUpgradeClick(); });
  view.btnp讨讨乐.OnClick([this] { OnBegMiniGameClick(); });
  view.btnp等级提示.OnClick([this] { OnLevelTipClick(); });
  Listen<TradeEvent>([this](const TradeEvent& event) {
    // A season refresh concerns this screen whichever area it names, and area 0 also gets through.
    // Events for another area are ignored, which saves a needless redraw.
    if (event.eventType == TradeEvent::EventType::SeasonRefreshed || event.areaId == 0 || event.areaId == areaId) {
      RefreshAll();
    }
  });
}

void MarketMainUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  areaId = uiParam()->areaId;
  RefreshAll();
}

// Gives no rect until the screen's assets are ready, because the button cannot be measured before
// that. Callers must handle the empty result.
std::optional<Rect> MarketMainUI::TryGetTradeButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnp物资交易.screenRect();
}

void MarketMainUI::RefreshAll() {
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId);
  const msg::TradeAreaInfo* area = TradeManager::Instance().GetAreaInfo(areaId);
  const BuildBasic* market = row != nullptr ? BuildManager::Instance().GetBuild(row->MarketId) : nullptr;
  // The page needs the config row, the area's state and the building together. If one is missing,
  // it closes rather than showing a half-filled market, and this can also happen on a later
  // refresh.
  if (row == nullptr || area == nullptr || market == nullptr) return Close();

  auto& view = uiView();
  const bool held = market->IsOccupied();
  const cfg::BuildMain* kind = market->mainCfg();
  view.img集市.SetSprite(AtlasEngine::Instance().GetBuildTileSprite(market->buildLvId()));
  view.textp建筑描述.SetText(kind != nullptr ? kind->Desc : "");
  view.textp集市名称.SetText(row->Name);
  view.textp占据状态.SetText(held ? "占据状态：我方占据" : "占据状态：未占据");
  // The tax is held in hundredths of a percent, so 500 is shown as 5%. Whether the market is held
  // decides which rate applies.
  view.textp税率.SetText(fmt::format("税率：  {}%", TradeComponent::GetSellTaxBp(held) / 100));
  view.textp资金池.SetText(
      fmt::format("资金池： {} / {}", area->fund_pool_remain(), TradeComponent::GetFundPoolMax(market->level())));
  view.textp等级.SetText(fmt::format("等级：  {}级", market->level()));
  view.textp补给货物时间.SetText(fmt::format(
      "{}年后重新补给货物",
      TradeComponent::GetYearsUntilRestock(CurrentTurn(), TradeManager::Instance().SeasonStartTurnIndex())));
  RefreshUpgrade(*market);
  RefreshSupplyRows();
  RefreshBegMiniGame(*market);
}

void MarketMainUI::RefreshUpgrade(const BuildBasic& market) {
  auto& view = uiView();
  // At the top level there is no next step to price, so this returns before the cost lookup and
  // switches the button off. The normal path must switch it on again, as the same view is reused.
  if (market.isLevelMax()) {
    view.textp升级费用.SetText("升级费用： 已满级");
    view.textp升级效果.SetText("升级资金上限： —");
    view.btnp升级.SetInteractable(false);
    return;
  }
  const std::optional<cfg::ItemPrice> cost = TradeComponent::GetUpgradeConsume(market.level());
  const int next = TradeComponent::GetNextLevelFundPoolMax(market.level(), market.maxLevel());
  view.textp升级费用.SetText(cost && cost->Count > 0
                                 ? fmt::format("升级费用： {}{}", cost->Count, EmojiHelper::GetEmoji(cost->ItemId))
                                 : "升级费用： 免费");
  // A negative value means there is no next limit to show, so a dash takes its place.
  view.textp升级效果.SetText(next < 0 ? "升级资金上限： —" : fmt::format("升级资金上限： {}", next));
  view.btnp升级.SetInteractable(true);
}

void MarketMainUI::RefreshSupplyRows() {
  supplyRows.clear();
  if (const msg::TradeAreaInfo* area = TradeManager::Instance().GetAreaInfo(areaId)) {
    for (const msg::TradeGoodsState& goods : area->goods_list()) {
      // Rows are made per goods and source: a place that supplies two goods gets two rows, and two
      // places supplying the same goods are not added together.
      for (const msg::TradeSupplySource& source : goods.supply_sources()) {
        // Sources that contributed nothing get no row, so a list made up only of those shows the
        // empty notice.
        if (source.contribute_count() < 1) continue;
        supplyRows.push_back({source.build_unit_id(), source.contribute_count(), goods.item_id()});
      }
    }
  }
  auto& view = uiView();
  view.goMarketGoodsBox.Fill(supplyRows, [](auto& box, const MarketSupplyRow& row) {
    const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(row.buildUnitId);
    // A source whose building cannot be found keeps its row with a dash for the name, so its
    // contribution stays visible.
    box.textp庄名称.SetText(node != nullptr ? node->fullName() : "—");
    box.textp数量.SetText(fmt::format("+{}", row.contributeCount));
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(row.itemId);
    box.textp货物.SetText(item != nullptr ? EmojiHelper::GetEmoji(row.itemId) + " " + item->Name : "");
  });
  view.empty市况.SetActive(supplyRows.empty());
}

void MarketMainUI::RefreshBegMiniGame(const BuildBasic& market) {
  const bool active = MiniGameManager::Instance().MarketHasActiveBegMiniGame(market.unitId());
  uiView().btnp讨讨乐.SetActive(active);
  // The red dot is refreshed only while the button is shown; a hidden button needs no count.
  if (active) uiView().reddot讨讨乐.RefreshWithCount(1);
}

void MarketMainUI::OnTradeClick() { UIManager::Instance().Show<MarketTradeUI>({.areaId = areaId}); }

void MarketMainUI::OnUpgradeClick() {
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId);
  const BuildBasic* market = row != nullptr ? BuildManager::Instance().GetBuild(row->MarketId) : nullptr;
  if (market == nullptr || market->isLevelMax()) return;
  // The refusal is checked before asking, so the player gets the reason at once instead of after
  // confirming a price.
  if (const Refusal refusal = TradeProtocol::UpgradeMarketRefusal(areaId)) return ShowTips(*refusal);
  const std::optional<cfg::ItemPrice> cost = TradeComponent::GetUpgradeConsume(market->level());
  if (!cost) return;
  const int next = TradeComponent::GetNextLevelFundPoolMax(market->level(), market->maxLevel());
  // The answer comes later, when this screen may be closed or show another area. Copies of the
  // area and price keep the upgrade tied to what the player was asked.
  const int area = areaId;
  const cfg::ItemPrice price = *cost;
  NotifyManager::Instance().Notify(
      "提示", fmt::format("请问是否消耗{}升级集市？\n升级后资金上限将变为 {}", price.GetText(), next), price,
      [area, price] {
        // Items may have been spent while the dialog was open, so they are counted again. If there
        // are too few, the upgrade is not tried, and if it fails, nothing is redrawn.
        if (!ItemProtocol::CheckItemEnough(price) || !TradeProtocol::UpgradeMarket(area)) return;
        // The screen is looked up again instead of capturing this, which may be gone by then. The
        // upgrade stands even when no screen is left to refresh.
        if (MarketMainUI* screen = UIManager::Instance().GetUI<MarketMainUI>(); screen != nullptr && screen->IsShow()) {
          screen->RefreshAll();
        }
      });
}

void MarketMainUI::OnBegMiniGameClick() {
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId);
  // The game may have ended since the button was last drawn, so it is checked again at the click.
  if (row == nullptr || !MiniGameManager::Instance().MarketHasActiveBegMiniGame(row->MarketId)) return;
  UIManager::Instance().Show<MiniGameMainUI>({.gameId = MiniGameDefines::乞讨_GAME_ID});
}

void MarketMainUI::OnLevelTipClick() {
  NotifyManager::Instance().SimpleNotify(
      "集市等级",
      "提升集市等级可提高本市季资金池上限。资金池限制本市场向玩家支付卖出款的上限，于市季初按当前等级重置为满额。");
}

}  // namespace qelmara
