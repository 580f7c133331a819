/*
 * Plays a trade through on copies of the stall's goods, the fund pool, the copper and the
 * treasures in the bag. Marking a unit fixes its price and then shifts the item's short bias, from
 * which the next unit is priced; revoking shifts it the other way. Purchases wait in pendingBuys_
 * and sales as flags in bagUnits_, and an item can't be pending in both directions at once. All
 * money figures are summed from these marks on demand, with the pool limiting what a net sale
 * pays. The slot count alone looks at the live bag again.
 */
#include "gameplay/markets/trade/trade_session.h"

#include <algorithm>
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"

namespace qelmara {
namespace {

// Ranks a unit without a purchase price behind the bought ones, even those sold at a loss, as long
// as that loss stays under 1000000.
constexpr int kUnboughtScore = -1000000;
// The slots that one page counts for when a shortfall is turned into pages.
constexpr int kExpandSlots = 15;

int Clamp64(std::int64_t value) { return SaturateToInt(value); }

}  // namespace

TradeSession TradeSession::Create(int areaId) {
  TradeSession session(areaId);
  session.RebuildFromWorld();
  return session;
}

// Empties the lists first, so marks from before are lost.
void TradeSession::RebuildFromWorld() {
  goodsMap_.clear();
  bagUnits_.clear();
  pendingBuys_.clear();

  const msg::TradeAreaInfo* area = TradeManager::Instance().GetAreaInfo(areaId_);
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId_);
  // Without a row or a building the market counts as unoccupied for the sell tax.
  const BuildBasic* market = row != nullptr ? BuildManager::Instance().GetBuild(row->MarketId) : nullptr;
  taxBp_ = TradeComponent::GetSellTaxBp(market != nullptr && market->IsOccupied());

  // An area that isn't found gives a pool of 0, so a net sale there would pay nothing.
  snapshotFundPool_ = area != nullptr ? area->fund_pool_remain() : 0;
  snapshotCopper_ = ItemManager::Instance().copper();
  if (area != nullptr) {
    for (const msg::TradeGoodsState& goods : area->goods_list()) {
      goodsMap_[goods.item_id()] = {goods.item_id(), goods.stock(), goods.season_bias_bp(), goods.short_bias_bp()};
    }
  }
  // Only this item type enters the basket, and each record becomes one unit, just as
  // GetBagSlotShortfall counts one slot for each.
  for (const GoodsStack& stack : ItemManager::Instance().GetGoodsByType(cfg::ItemType::珍品)) {
    bagUnits_.push_back({.UnitId = stack.unitId, .TemplateId = stack.templateId, .BuyPrice = stack.buyPrice});
  }
}

// Refreshes the figure behind GetPreviewCopper. Marks, prices and the pool stay as they were, and
// settling checks the player's copper for itself.
void TradeSession::SyncSnapshotCopper() { snapshotCopper_ = ItemManager::Instance().copper(); }

// Looks in the session's copy first, then in the area's live state, and otherwise makes an entry
// with no stock and the season bias at its limit, so that an item the stall doesn't carry can
// still be priced and sold. Merely asking for a price can therefore add an entry, which
// GetGoodsWriteback then includes.
TradeSession::GoodsRuntime& TradeSession::EnsureGoods(int itemId) {
  if (auto found = goodsMap_.find(itemId); found != goodsMap_.end()) return found.value();
  GoodsRuntime goods{.ItemId = itemId, .Stock = 0, .SeasonBiasBp = GlobalDefines::TRADE_BIAS_LIMIT_BP};
  if (const msg::TradeGoodsState* state = TradeManager::Instance().GetGoodsState(areaId_, itemId)) {
    goods = {itemId, state->stock(), state->season_bias_bp(), state->short_bias_bp()};
  }
  return goodsMap_[itemId] = goods;
}

bool TradeSession::TryBuyOne(int itemId) {
  if (GetPendingSellCount(itemId) > 0) return false;
  if (EnsureGoods(itemId).Stock <= 0) return false;
  // Has to be read before PushBias. With a step of s and a bias of 0, three purchases in a row are
  // priced at biases 0, s and 2s, as long as the clamp isn't reached.
  const int price = GetDisplayBuyPrice(itemId);
  EnsureGoods(itemId).Stock -= 1;
  pendingBuys_.push_back({itemId, price});
  PushBias(itemId, GlobalDefines::TRADE_PUSH_BIAS_BP);
  return true;
}

// Stock isn't raised by a sale, so a marked unit can't be bought back; the merchant's count takes
// it in through GetPendingSellCount.
bool TradeSession::TrySellOne(int itemId) {
  if (GetPendingBuyCount(itemId) > 0) return false;
  BagUnit* unit = PickNextSellUnit(itemId);
  if (unit == nullptr) return false;
  // The price is stored before the bias drops, so it is the very one by which PickNextSellUnit
  // chose the unit.
  unit->HangSellReceive = GetSellReceivePrice(itemId);
  unit->PendingSell = true;
  PushBias(itemId, -GlobalDefines::TRADE_PUSH_BIAS_BP);
  return true;
}

// Takes the unit with the highest profit, and the larger UnitId on a tie, so the order doesn't
// depend on how the bag is sorted. At a price of 120, units bought at 80 and 100 score 40 and 20
// and go in that order, with an unbought one last. Null means that no unmarked unit is left.
TradeSession::BagUnit* TradeSession::PickNextSellUnit(int itemId) {
  const int sellReceive = GetSellReceivePrice(itemId);
  BagUnit* best = nullptr;
  int bestScore = 0;
  for (BagUnit& unit : bagUnits_) {
    if (unit.TemplateId != itemId || unit.PendingSell) continue;
    const int score = ScoreForSellOrder(unit, sellReceive);
    if (best == nullptr || score > bestScore || (score == bestScore && unit.UnitId > best->UnitId)) {
      best = &unit;
      bestScore = score;
    }
  }
  return best;
}

const TradeSession::BagUnit* TradeSession::PickDisplayUnit(int itemId) { return PickNextSellUnit(itemId); }

int TradeSession::ScoreForSellOrder(const BagUnit& unit, int sellReceive) const {
  return unit.BuyPrice > 0 ? sellReceive - unit.BuyPrice : kUnboughtScore;
}

void TradeSession::PushBias(int itemId, int deltaBp) {
  GoodsRuntime& goods = EnsureGoods(itemId);
  // Added in 64 bits, so the sum can't overflow before it is clamped to the allowed range on
  // either side.
  goods.ShortBiasBp = std::clamp(Clamp64(std::int64_t{goods.ShortBiasBp} + deltaBp),
                                 -GlobalDefines::TRADE_BIAS_CLAMP_BP, GlobalDefines::TRADE_BIAS_CLAMP_BP);
}

void TradeSession::RevokePendingBuys(int itemId) {
  const int count = GetPendingBuyCount(itemId);
  if (count == 0) return;
  // Each purchase gives back one unit of stock and one step of bias: three pending over a stock of
  // 2 bring it to 5. The entries are erased only afterwards, in one go.
  for (int i = 0; i < count; ++i) {
    EnsureGoods(itemId).Stock += 1;
    PushBias(itemId, -GlobalDefines::TRADE_PUSH_BIAS_BP);
  }
  std::erase_if(pendingBuys_, [&](const PendingBuyUnit& buy) { return buy.TemplateId == itemId; });
}

void TradeSession::RevokePendingSells(int itemId) {
  for (BagUnit& unit : bagUnits_) {
    if (unit.TemplateId != itemId || !unit.PendingSell) continue;
    // The flag is all that held the unit back, so it can be sold again at once, at the price of
    // that moment.
    unit.PendingSell = false;
    unit.HangSellReceive = 0;
    PushBias(itemId, GlobalDefines::TRADE_PUSH_BIAS_BP);
  }
}

void TradeSession::BuyAll() {
  // The ids are a copy, so the loop isn't disturbed when TryBuyOne adds to the lists they were
  // gathered from.
  for (const int itemId : GetAllTemplateIds()) {
    if (GetPendingSellCount(itemId) > 0) continue;
    // Ends because every success takes one from the stock. Neither copper nor bag room stops it;
    // both are checked when settling.
    while (TryBuyOne(itemId)) {
    }
  }
}

void TradeSession::SellAll() {
  for (const int itemId : GetAllTemplateIds()) {
    if (GetPendingBuyCount(itemId) > 0) continue;
    // Ends because every success marks one more unit. It may go past what the pool can pay, which
    // IsFundPoolInsufficient reports.
    while (TrySellOne(itemId)) {
    }
  }
}

void TradeSession::RevokeAll() {
  for (const int itemId : GetAllTemplateIds()) {
    RevokePendingBuys(itemId);
    RevokePendingSells(itemId);
  }
}

std::vector<int> TradeSession::GetAllTemplateIds() const {
  OrderedSet<int> ids;
  for (const BagUnit& unit : bagUnits_) ids.insert(unit.TemplateId);
  for (const PendingBuyUnit& buy : pendingBuys_) ids.insert(buy.TemplateId);
  for (const auto& [itemId, goods] : goodsMap_) {
    // Leaves out entries that EnsureGoods made just to price an item, unless the bag or a purchase
    // has listed them already.
    if (goods.Stock >= 1 || GetPendingSellCount(itemId) > 0) ids.insert(itemId);
  }
  return {ids.begin(), ids.end()};
}

int TradeSession::GetPendingBuyCount(int itemId) const {
  return static_cast<int>(std::ranges::count(pendingBuys_, itemId, &PendingBuyUnit::TemplateId));
}

int TradeSession::GetPendingSellCount(int itemId) const {
  return static_cast<int>(std::ranges::count_if(
      bagUnits_, [&](const BagUnit& unit) { return unit.TemplateId == itemId && unit.PendingSell; }));
}

int TradeSession::GetBagOwnedAvailable(int itemId) const {
  return static_cast<int>(std::ranges::count_if(
      bagUnits_, [&](const BagUnit& unit) { return unit.TemplateId == itemId && !unit.PendingSell; }));
}

// The count as it would stand after settling: with three owned and one marked for sale, this gives
// 2.
int TradeSession::GetBagDisplayCount(int itemId) const {
  return GetBagOwnedAvailable(itemId) + GetPendingBuyCount(itemId);
}

int TradeSession::GetMerchantDisplayCount(int itemId) const {
  const auto found = goodsMap_.find(itemId);
  return (found != goodsMap_.end() ? found->second.Stock : 0) + GetPendingSellCount(itemId);
}

bool TradeSession::CanShowMerchantRow(int itemId) const {
  if (GetPendingSellCount(itemId) > 0) return true;
  const auto found = goodsMap_.find(itemId);
  return found != goodsMap_.end() && found->second.Stock > 0;
}

// Not const, because EnsureGoods may have to add the item.
int TradeSession::GetDisplayBuyPrice(int itemId) {
  const GoodsRuntime& goods = EnsureGoods(itemId);
  return TradeComponent::CalcDisplayBuyPrice(itemId, goods.SeasonBiasBp, goods.ShortBiasBp);
}

// Starts from the buying price at the same bias, so both prices move together as units are marked.
int TradeSession::GetSellReceivePrice(int itemId) {
  return TradeComponent::CalcSellReceivePrice(GetDisplayBuyPrice(itemId), taxBp_);
}

TradeSession::BagPriceDisplay TradeSession::GetBagPriceDisplay(int itemId) {
  BagPriceDisplay display{.sellReceive = GetSellReceivePrice(itemId)};
  const BagUnit* unit = PickDisplayUnit(itemId);
  if (unit != nullptr && unit->BuyPrice > 0) display.profit = display.sellReceive - unit->BuyPrice;
  return display;
}

bool TradeSession::HasAnyPending() const { return !pendingBuys_.empty() || GetPendingSellCountTotal() > 0; }

int TradeSession::GetPendingSellCountTotal() const {
  return static_cast<int>(std::ranges::count(bagUnits_, true, &BagUnit::PendingSell));
}

// Summed in 64 bits and cut to the range of int only at the end.
int TradeSession::GetRawSellRevenue() const {
  std::int64_t total = 0;
  for (const BagUnit& unit : bagUnits_) {
    if (unit.PendingSell) total += unit.HangSellReceive;
  }
  return Clamp64(total);
}

int TradeSession::GetBuyCost() const {
  std::int64_t total = 0;
  for (const PendingBuyUnit& buy : pendingBuys_) total += buy.BuyPrice;
  return Clamp64(total);
}

int TradeSession::GetUncappedNetPayout() const { return Clamp64(std::int64_t{GetRawSellRevenue()} - GetBuyCost()); }

// Purchases are set off against sales before the pool's limit applies. Sales of 500 and purchases
// of 200 net 300; a pool of 250 then pays 250, where a pool of 400 would pay the full 300.
int TradeSession::GetFundPoolPayout() const {
  const int net = GetUncappedNetPayout();
  return net < 1 ? 0 : std::min(net, snapshotFundPool_);
}

// A debt passes through without a limit, so a net of -80 stays -80; only a gain is held to the
// pool.
int TradeSession::GetNetAmount() const {
  const int net = GetUncappedNetPayout();
  return net < 1 ? net : GetFundPoolPayout();
}

bool TradeSession::IsFundPoolInsufficient() const { return GetUncappedNetPayout() > snapshotFundPool_; }

int TradeSession::GetCopperNeedFromPocket() const {
  const int net = GetNetAmount();
  return net < 0 ? -net : 0;
}

int TradeSession::GetPreviewCopper() const { return SaturatingAdd(snapshotCopper_, GetNetAmount()); }

int TradeSession::GetPreviewFundPool() const { return snapshotFundPool_ - GetFundPoolPayout(); }

// Purchases plus the records in the bag, less the unlocked slots and those that sales will free:
// with 30 unlocked, 30 records, 2 sales and 5 purchases, 5 + 30 - 32 leaves 3 short. It reads the
// live bag, so newly unlocked slots count at once. A basket with only sales is never short, even
// if the bag is overfull.
int TradeSession::GetBagSlotShortfall() const {
  if (pendingBuys_.empty()) return 0;
  const ItemManager& items = ItemManager::Instance();
  const auto records = static_cast<std::int64_t>(items.GetGoodsByType(cfg::ItemType::珍品).size());
  const std::int64_t room = std::int64_t{items.GetGoodsUnlockCount(cfg::ItemType::珍品)} + GetPendingSellCountTotal();
  return std::max(Clamp64(static_cast<std::int64_t>(pendingBuys_.size()) + records - room), 0);
}

int TradeSession::GetExpandTimesNeeded() const {
  const int shortfall = GetBagSlotShortfall();
  // Rounds up to whole pages: a shortfall of 15 needs (15 + 14) / 15 = 1 page, and 16 needs 30 /
  // 15 = 2.
  return shortfall < 1 ? 0 : (shortfall + kExpandSlots - 1) / kExpandSlots;
}

cfg::ItemPrice TradeSession::GetExpandCost() const {
  const cfg::ItemPrice page = GlobalDefines::背包格子解锁;
  return {page.ItemId, SaturatingMultiply(GetExpandTimesNeeded(), page.Count)};
}

std::vector<ItemUnitId> TradeSession::GetPendingSellUnitIds() const {
  std::vector<ItemUnitId> ids;
  for (const BagUnit& unit : bagUnits_) {
    if (unit.PendingSell) ids.push_back(unit.UnitId);
  }
  return ids;
}

// Covers all entries, traded or not, with stock already reduced by the pending purchases.
OrderedMap<int, TradeSession::GoodsWriteback> TradeSession::GetGoodsWriteback() const {
  OrderedMap<int, GoodsWriteback> writeback;
  for (const auto& [itemId, goods] : goodsMap_) writeback[itemId] = {goods.Stock, goods.ShortBiasBp};
  return writeback;
}

}  // namespace qelmara
