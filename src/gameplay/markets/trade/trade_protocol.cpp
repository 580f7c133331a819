/*
 * Carries out a player's commands at a market: settling a basket, buying bag pages for it and
 * raising the market's level. Each command puts its checks ahead of its own changes, then plays
 * the sound, shows a tip and publishes events. Settling takes its figures from the TradeSession
 * and writes them to the bag, the action points and the area's entry in TradeManager. The session
 * is const and still holds its marks afterwards, so a further trade needs a fresh one.
 */
#include "gameplay/markets/trade/trade_protocol.h"

#include <fmt/format.h>
#include <cstdlib>
#include <optional>
#include "config/tables/tb_trade_area.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_event.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_session.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kCopper = GlobalDefines::item_铜币_ID;

// The market's building and the price of its next level, or why it has none.
struct UpgradePlan {
  // Set together with cost, and only in a plan whose refusal is empty.
  BuildBasic* market = nullptr;
  cfg::ItemPrice cost{};
  Refusal refusal;
};

// Serves both the command and UpgradeMarketRefusal, so the two give the same reasons in the same
// order. The price comes last because it depends on the level of a market that has been found and
// is finished.
UpgradePlan PlanUpgrade(int areaId) {
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId);
  if (row == nullptr) return {.refusal = TradeProtocol::NoAreaTip};
  BuildBasic* market = BuildManager::Instance().GetBuild(row->MarketId);
  if (market == nullptr) return {.refusal = TradeProtocol::NoMarketTip};
  if (!market->IsConstructionComplete()) return {.refusal = "集市尚未建成"};
  if (market->isLevelMax()) return {.refusal = BuildProtocol::TopLevelTip};
  const std::optional<cfg::ItemPrice> cost = TradeComponent::GetUpgradeConsume(market->level());
  if (!cost) return {.refusal = "缺少升级配置"};
  return {.market = market, .cost = *cost};
}

// Works in two passes: goods the area already lists are updated, then those it lacks are appended,
// such as an item sold from the bag that this stall never carried. The season bias of listed goods
// is left alone.
void WriteGoodsBack(msg::TradeAreaInfo& area, const TradeSession& session) {
  auto writeback = session.GetGoodsWriteback();
  for (msg::TradeGoodsState& goods : *area.mutable_goods_list()) {
    const auto found = writeback.find(goods.item_id());
    if (found == writeback.end()) continue;
    goods.set_stock(found->second.stock);
    goods.set_short_bias_bp(found->second.shortBiasBp);
  }
  for (const auto& [itemId, entry] : writeback) {
    // The writeback still holds the goods of the first pass, which would be listed twice without
    // this test.
    const bool listed =
        std::ranges::any_of(area.goods_list(), [&](const auto& goods) { return goods.item_id() == itemId; });
    if (listed) continue;
    msg::TradeGoodsState& goods = *area.add_goods_list();
    goods.set_item_id(itemId);
    goods.set_stock(entry.stock);
    // The same season bias that TradeSession::EnsureGoods assumes for an unlisted item, so the
    // item goes on being priced from the bias used in this trade.
    goods.set_season_bias_bp(GlobalDefines::TRADE_BIAS_LIMIT_BP);
    goods.set_short_bias_bp(entry.shortBiasBp);
  }
}

}  // namespace

bool TradeProtocol::SettleMarketTrade(const TradeSession* session) {
  if (session == nullptr || !session->HasAnyPending()) return Refuse("没有可确认的交易");
  msg::TradeAreaInfo* area = TradeManager::Instance().GetAreaInfo(session->AreaId());
  if (area == nullptr) return Refuse(NoAreaTip);
  const int net = session->GetNetAmount();
  // Sales pay for purchases first, and only the rest is asked of the player: sales of 300 against
  // purchases of 500 give a net of -200, so 200 copper must be at hand.
  if (net < 0 && !ItemProtocol::CheckItemEnough({kCopper, -net})) return false;
  const int apCost = session->GetApCost();
  if (apCost > 0 && !RoleProtocol::CheckMyApEnough(apCost)) return false;
  if (session->GetBagSlotShortfall() >= 1) return Refuse("背包空间不足");

  ItemManager& items = ItemManager::Instance();
  // Sold units leave before bought ones arrive, because GetBagSlotShortfall counted their slots as
  // free.
  for (const ItemUnitId unitId : session->GetPendingSellUnitIds()) items.TryRemoveItem(unitId, 1);
  for (const TradeSession::PendingBuyUnit& buy : session->GetPendingBuyEntries()) {
    // Units are added one at a time since two of the same item can have been marked at different
    // prices.
    items.AddItem(buy.TemplateId, 1, true, buy.BuyPrice);
  }
  if (net > 0) items.AddItem(kCopper, net);
  if (net < 0) items.TryRemoveItem(kCopper, -net);
  // Only a payout lowers the pool: 1000 with a net of 300 leaves 700, while a net of zero or less
  // leaves it at 1000. What the player pays isn't added to it.
  area->set_fund_pool_remain(session->SnapshotFundPool() - session->GetFundPoolPayout());
  WriteGoodsBack(*area, *session);
  if (apCost > 0) RoleProtocol::ModifyAP(-apCost);

  PlayRewardSound();
  const std::string copper = EmojiHelper::GetEmoji(kCopper);
  if (net > 0) ShowTips(fmt::format("获得 {}{}", net, copper));
  if (net == 0) ShowTips("交易成功");
  if (net < 0) ShowTips(fmt::format("失去 {}{}", -static_cast<std::int64_t>(net), copper));
  Publish(TradeEvent{TradeEvent::EventType::AreaUpdated, session->AreaId()});
  return true;
}

bool TradeProtocol::ExpandTreasureBagForTrade(const TradeSession* session) {
  // With nothing lacking this counts as success, and nothing is charged.
  if (session == nullptr || session->GetBagSlotShortfall() < 1) return true;
  // Both figures are read before anything is paid or unlocked, as the session works them out from
  // the live bag.
  const int times = session->GetExpandTimesNeeded();
  const cfg::ItemPrice cost = session->GetExpandCost();
  if (!ItemProtocol::CheckItemEnough(cost)) return false;
  if (!ItemManager::Instance().TryRemoveItem(cost)) return false;

  for (int i = 0; i < times; ++i) ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::珍品);
  Publish(BagGridUnlockEvent{});
  PlayRewardSound();
  ShowTips(fmt::format("已扩充珍品格 {} 格", times * GlobalDefines::unlock_bag_count_single));
  return true;
}

bool TradeProtocol::UpgradeMarket(int areaId) {
  const UpgradePlan plan = PlanUpgrade(areaId);
  if (plan.refusal) return Refuse(*plan.refusal);
  if (!ItemProtocol::CheckItemEnough(plan.cost)) return false;
  if (!ItemManager::Instance().TryRemoveItem(plan.cost)) return false;

  // The market can't be null here, since the plan carried no refusal.
  BuildManager::Instance().buildInfoComponent().AddBuildLv(plan.market->unitId());
  PlayRewardSound();
  ShowTips("升级成功");
  Publish(TradeEvent{TradeEvent::EventType::MarketUpgraded, areaId});
  // Sent as well, so that listeners who follow only AreaUpdated learn of the upgrade too.
  Publish(TradeEvent{TradeEvent::EventType::AreaUpdated, areaId});
  return true;
}

Refusal TradeProtocol::UpgradeMarketRefusal(int areaId) { return PlanUpgrade(areaId).refusal; }

}  // namespace qelmara
