/*
 * Carries out the player's purchases, sale and token repairs, moving goods and money between the
 * bags and the merchant's module. A purchase passes its checks in order, from his presence to the
 * slot, bag room and money, before anything changes. A sale values the goods, takes them, pays,
 * and then marks the turn, which closes selling until the next one. Breaking off sets the same
 * mark without moving goods.
 */
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"

#include <fmt/format.h>
#include "base/game_reset.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Not owned, and null when no screen is attached, so it is tested at each use.
IRoamingMerchantPresenter* presenter = nullptr;
const ForgetWithGame forget([] { presenter = nullptr; });

bool TryBuySlot(bool payWithCopper, int slotIndex) {
  if (const Refusal refusal = RoamingMerchantProtocol::VisitRefusal()) return Refuse(*refusal);
  msg::RoamingMerchantModule& module = RoamingMerchantManager::Instance().Module();
  RoamingMerchantShelf& shelf = payWithCopper ? *module.mutable_copper_slots() : *module.mutable_yuanbao_slots();
  if (slotIndex < 0 || slotIndex >= shelf.size() || shelf[slotIndex].item_id() <= 0) return Refuse("货架商品不存在");
  // A reference into the module's own shelf, so marking it sold below is what gets saved.
  msg::RoamingMerchantShopSlot& slot = shelf[slotIndex];
  if (slot.sold()) return Refuse("该商品本回合已售罄");
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(slot.item_id());
  if (item == nullptr) return Refuse("商品配置无效");

  // Room is checked before payment, so a full bag costs the player nothing. The purchase ends here
  // even if room is then made, and the player has to buy again.
  const ItemAddPreview preview = ItemManager::Instance().PreviewAdd(item->Id, 1);
  if (preview.HasOverflow()) {
    const cfg::ItemType bag = preview.bagType != cfg::ItemType::None ? preview.bagType : item->Type;
    // The bag type is captured by value because this function's locals may be gone when the
    // callback runs; the presenter is looked up at that moment too.
    ItemProtocol::OfferBagRoom(bag, [bag] {
      if (presenter != nullptr) presenter->OpenInventory(bag);
    });
    return false;
  }
  const cfg::ItemPrice price =
      payWithCopper ? cfg::ItemPrice{GlobalDefines::item_铜币_ID, RoamingMerchantComponent::GetCopperPrice(item->Id)}
                    : cfg::ItemPrice{GlobalDefines::item_元宝_ID, RoamingMerchantComponent::GetYuanbaoPrice(item->Id)};
  if (!ItemProtocol::CheckItemEnough(price)) return false;

  ItemManager::Instance().TryRemoveItem(price);
  ItemProtocol::AddItem(item->Id, 1, false);
  slot.set_sold(true);
  PlayRewardSound();
  ShowTips("购得" + item->Name);
  return true;
}

// A negative rate brings its own minus sign, so -5 shows as -5%, while a gain needs the plus
// written out. A rate of 0 adds nothing to the message.
std::string BargainPart(int rate) {
  if (rate >= 1) return fmt::format("，议价加成 +{}%", rate);
  if (rate < 0) return fmt::format("，议价折损 {}%", rate);
  return "";
}

}  // namespace

void RoamingMerchantProtocol::SetPresenter(IRoamingMerchantPresenter* screens) { presenter = screens; }

Refusal RoamingMerchantProtocol::VisitRefusal() {
  if (!RoamingMerchantManager::Instance().IsPresent()) return "游商尚未到来";
  return std::nullopt;
}

Refusal RoamingMerchantProtocol::SaleRefusal() {
  if (!RoamingMerchantManager::Instance().CanSellThisTurn()) return "本回合已完成卖出，明年再来";
  return std::nullopt;
}

bool RoamingMerchantProtocol::TryBuyCopperSlot(int slotIndex) { return TryBuySlot(true, slotIndex); }

bool RoamingMerchantProtocol::TryBuyYuanbaoSlot(int slotIndex) { return TryBuySlot(false, slotIndex); }

bool RoamingMerchantProtocol::CompleteVisit(RoleId masterRoleId, const std::vector<ItemUnitId>& goodsUidList,
                                            int finalBargainRate) {
  if (const Refusal refusal = SaleRefusal()) return Refuse(*refusal);
  RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
  // Has to come before the goods are taken, since stacks no longer held are valued at nothing.
  const int base = RoamingMerchantComponent::CalcBaseRevenue(goodsUidList);
  const float scaled = (static_cast<float>(finalBargainRate) / 100.0f + 1.0f) * static_cast<float>(base);
  // A rate of 10 on a base of 200 pays 1.1 * 200 = 220. Any rate below -100 would turn the sum
  // negative, so payment stops at 0.
  const int paid = std::max(RoundToInt(scaled), 0);

  // A stack is sold whole, so that what is taken is what was valued.
  ItemManager& items = ItemManager::Instance();
  for (const ItemUnitId unit : goodsUidList) {
    if (const GoodsStack* stack = items.GetGoodsInfo(unit)) items.TryRemoveItem(unit, stack->count);
  }
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, paid);
  // Both SaleRefusal and CanSellThisTurn depend on this mark; without it he would buy again in the
  // same turn.
  merchant.Module().set_last_sell_turn(CurrentTurn());

  const RoleBasic* master = RoleManager::Instance().GetRole(masterRoleId);
  NotifyManager::Instance().SimpleNotify(
      "游商", fmt::format("<color=#EAA456>[{}]</color> 交易完成！\n此次获得{}{}（基础 {}{}）。",
                          master != nullptr ? master->fullName() : "主事", paid,
                          EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID), base, BargainPart(finalBargainRate)));
  PlayRewardSound();
  return true;
}

void RoamingMerchantProtocol::AbortVisit() {
  RoamingMerchantManager::Instance().Module().set_last_sell_turn(CurrentTurn());
}

// The price grows with the repairs already made. If one repair cost 5, the first (count 0) would
// take 5, the second 10 and the third 15. The product saturates rather than wrapping to a small or
// negative price.
bool RoamingMerchantProtocol::TryRepairTradeToken(int repairCount) {
  const cfg::ItemPrice unit = GlobalDefines::玉牌修复消耗;
  const cfg::ItemPrice price{unit.ItemId, SaturatingMultiply(unit.Count, repairCount + 1)};
  if (!ItemProtocol::CheckItemEnough(price)) return false;
  return ItemManager::Instance().TryRemoveItem(price);
}

}  // namespace qelmara
