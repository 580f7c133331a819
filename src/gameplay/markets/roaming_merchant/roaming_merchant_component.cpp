/*
 * Holds the rules of the merchant's trade as static functions, while his state lives in the
 * manager's module. Visits, shelves and the scarce good each draw from a stream derived from a
 * channel and the turn, so they do not depend on how much other code has drawn. Shelf filling goes
 * from config rows to a weighted pool to slots written into the module. Prices and sale values are
 * worked out afresh from the item table on each call.
 */
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"

#include <fmt/format.h>
#include <algorithm>
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_roaming_merchant_copper_shelf.h"
#include "config/tables/tb_roaming_merchant_yuanbao_shelf.h"
#include "core/global_defines.h"
#include "core/preferences.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "messages/economy/roaming_merchant.h"

namespace qelmara {
namespace {

// The chance of a visit some years after the last one.
float VisitChance(int yearsSince) {
  // The year of the last visit itself gives no chance, so rolling again in that year would answer
  // no.
  if (yearsSince < 1) return 0;
  switch (yearsSince) {
    case 1:
      return GlobalDefines::游商次年出场概率;
    case 2:
      return GlobalDefines::游商次次年出场概率;
    case 3:
      return GlobalDefines::游商次次次年出场概率;
    case 4:
      return GlobalDefines::游商次次次次年出场概率;
    default:
      return GlobalDefines::游商次次次次次年出场概率;
  }
}

// Rows with an id or weight below 1 are dropped here, so each item in the pool adds to the total
// and can be drawn.
template <typename Shelf>
std::vector<RoamingMerchantComponent::WeightedShelfItem> PoolOf() {
  std::vector<RoamingMerchantComponent::WeightedShelfItem> pool;
  for (const auto& row : Table<Shelf>().DataList()) {
    if (row.Id >= 1 && row.Weight >= 1) pool.push_back({row.Id, row.Weight});
  }
  return pool;
}

}  // namespace

bool RoamingMerchantComponent::RollPresence(int lastVisit, int turn) {
  // Before any visit there is no chance involved: he stays away until the configured first turn
  // and is certain to come from then on.
  if (lastVisit < 1) return turn >= GlobalDefines::游商首次出场年;
  const float chance = VisitChance(turn - lastVisit);
  if (chance <= 0) return false;
  if (chance >= 1) return true;
  RngScope stream = GameRng::Derive(RngChannel::游商出场, turn);
  return stream.Chance(chance);
}

// Replaces both shelves, sold marks included, so callers must not run it on a stocked shelf whose
// purchases should stand. Each shelf has its own stream, so changing the number of copper places
// does not shift the yuanbao draws.
void RoamingMerchantComponent::RefreshBuyShop(msg::RoamingMerchantModule* module) {
  if (module == nullptr) return;
  module->clear_copper_slots();
  module->clear_yuanbao_slots();
  const int turn = CurrentTurn();
  RngScope copper = GameRng::Derive(RngChannel::游商铜币货架, turn);
  FillShelf(PoolOf<cfg::TbRoamingMerchantCopperShelf>(), GlobalDefines::游商买入铜币槽位数, &copper,
            *module->mutable_copper_slots());
  RngScope yuanbao = GameRng::Derive(RngChannel::游商元宝货架, turn);
  FillShelf(PoolOf<cfg::TbRoamingMerchantYuanbaoShelf>(), GlobalDefines::游商买入元宝槽位数, &yuanbao,
            *module->mutable_yuanbao_slots());
}

// Draws each place by weight with replacement, so one item may fill several places. With weights
// 3, 1 and 6 the total is 10 and draws run from 0 to 9: 0 to 2 pick the first, 3 the second, 4 to
// 9 the third.
void RoamingMerchantComponent::FillShelf(std::span<const WeightedShelfItem> pool, int places, RngScope* stream,
                                         RoamingMerchantShelf& shelf) {
  if (pool.empty() || stream == nullptr || places <= 0) return;
  std::int64_t total = 0;
  for (const WeightedShelfItem& item : pool) total += item.Weight;
  if (total < 1) return;
  for (int place = 0; place < places; ++place) {
    const int drawn = stream->Next(0, SaturateToInt(total));
    std::int64_t running = 0;
    int picked = pool.back().Id;
    for (const WeightedShelfItem& item : pool) {
      running += item.Weight;
      // The comparison must be strict. With >= a draw of 3 in that example would pick the first
      // item, giving it four chances in ten.
      if (running > drawn) {
        picked = item.Id;
        break;
      }
    }
    msg::RoamingMerchantShopSlot& slot = *shelf.Add();
    slot.set_item_id(picked);
    slot.set_sold(false);
  }
}

int RoamingMerchantComponent::GetCopperPrice(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  const int listed = item != nullptr ? item->Price.Count : 0;
  // An unknown or cheap item still costs at least what one yuanbao is worth in copper.
  return std::max(listed, GlobalDefines::游商铜币元宝兑换比);
}

int RoamingMerchantComponent::GetYuanbaoPrice(int itemId) {
  const int rate = GlobalDefines::游商铜币元宝兑换比;
  // Rounds up, so a part of a yuanbao is charged as a whole one. At a rate of 100, a copper price
  // of 250 gives 349 / 100 = 3. The sum is widened first so that adding the rate cannot overflow.
  return std::max(SaturateToInt((std::int64_t{GetCopperPrice(itemId)} + rate - 1) / rate), 1);
}

int RoamingMerchantComponent::GetShortageItemId() {
  const auto& supplies = Table<cfg::TbItem>().GetDataListBytype(cfg::ItemType::物资);
  if (supplies.empty()) return 0;
  RngScope stream = GameRng::Derive(RngChannel::游商短缺物资, CurrentTurn());
  return supplies[stream.Next(0, static_cast<int>(supplies.size()))]->Id;
}

// Values are summed in 64 bits and clamped only at the end, so a huge sale stops at the largest
// int instead of wrapping.
int RoamingMerchantComponent::CalcBaseRevenue(std::span<const ItemUnitId> units) {
  const int shortage = GetShortageItemId();
  std::int64_t total = 0;
  for (const ItemUnitId unit : units) {
    const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(unit);
    const cfg::Item* item = stack != nullptr ? Table<cfg::TbItem>().GetOrDefault(stack->templateId) : nullptr;
    if (item == nullptr) continue;
    std::int64_t value = std::int64_t{item->Price.Count} * stack->count;
    if (stack->templateId == shortage) value *= GlobalDefines::游商缺货道具价值倍率;
    total += value;
  }
  return SaturateToInt(total);
}

// Skill lowers the risk down to a floor: 60 gives 0.2 - 0.09 = 0.11, and from 100 on it stays at
// 0.05. Attempt 21 multiplies by 1, so the rise starts with attempt 22; attempt 25 at skill 60
// gives 0.55. The result may exceed 1.
float RoamingMerchantComponent::CalcBargainBreakProb(int bargainCount, int shuAttrValue) {
  float chance = std::max(R_BASE - K * static_cast<float>(shuAttrValue), R_MIN);
  if (bargainCount > 20) chance *= static_cast<float>(bargainCount - 20);
  return chance;
}

bool RoamingMerchantComponent::PlayerHasAnyTradableGoods() {
  return HasAnyGoods(cfg::ItemType::珍品) || HasAnyGoods(cfg::ItemType::方药);
}

bool RoamingMerchantComponent::HasAnyGoods(cfg::ItemType type) {
  const std::vector<GoodsStack> goods = ItemManager::Instance().GetGoodsByType(type);
  return std::ranges::any_of(goods, [](const GoodsStack& stack) { return stack.count > 0; });
}

bool RoamingMerchantComponent::CanShowSellTip() {
  const RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
  // The clicked mark is stored under a key holding the turn, so a click silences the tip for that
  // turn only.
  return merchant.IsPresent() && merchant.CanSellThisTurn() && PlayerHasAnyTradableGoods() &&
         !Preferences::Instance().HasKey(ClickedKey(CurrentTurn()));
}

std::string RoamingMerchantComponent::ClickedKey(int turn) { return fmt::format(ClickedKeyFormat, turn); }

}  // namespace qelmara
