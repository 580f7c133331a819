/*
 * Holds the player's balances by item id and the goods in one bag per kind, and routes each
 * operation by the kind found in the item table. Balance changes in play pass through ChangeMoney
 * and publish a MoneyEvent; goods that enter or leave publish an ItemEvent with the number that
 * really moved. Overflow from an add can be turned into currency on the spot. Previews replay the
 * add on copied bags, and Save and Load move the balances, the bags and the unit id counter
 * together.
 */
#include "gameplay/items/item_manager.h"

#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_utils.h"
#include "gameplay/items/queries/item_list_query.h"
#include "gameplay/progress/vip_manager.h"
#include "messages/item.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

using cfg::ItemType;

struct DefaultBag {
  ItemType type;
  int slots;
};

// The bags that always exist, with their size in a save that lacks them.
constexpr DefaultBag DefaultGoodsBagTypes[] = {{ItemType::物资, 9}, {ItemType::珍品, 15}, {ItemType::方药, 15}};

// An id without a config row gives None, which PreviewAddBatch leaves out of its result.
ItemType KindOf(int templateId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  return item != nullptr ? item->Type : ItemType::None;
}

// Medicines that came one to a cell before they stacked lie in as many cells in an older save: each is folded into
// the first of its kind with room, which keeps its place and unit id. Medicines are never traded at a market, so the
// price paid for each is not kept apart.
void FoldMedicineStacks(std::vector<GoodsStack>& goods) {
  // With a limit of 10, stacks of 4, 3 and 5 become 10 and 2: the first takes 3, then 3 of the 5.
  for (std::size_t first = 0; first < goods.size(); ++first) {
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(goods[first].templateId);
    if (item == nullptr || item->MaxLimit <= 1) continue;
    for (std::size_t later = first + 1; later < goods.size() && goods[first].count < item->MaxLimit; ++later) {
      if (goods[later].templateId != goods[first].templateId) continue;
      const int moved = std::min(goods[later].count, item->MaxLimit - goods[first].count);
      goods[first].count += moved;
      goods[later].count -= moved;
    }
    // The stacks emptied by this pass all lie behind the first, so erasing them does not disturb
    // the index.
    std::erase_if(goods, [](const GoodsStack& stack) { return stack.count < 1; });
  }
}

}  // namespace

// Bags made here have no slots yet; the default sizes are applied in Load.
ItemManager::ItemManager() {
  for (const DefaultBag& bag : DefaultGoodsBagTypes) GetOrCreateGoodsComponent(bag.type);
}

// A currency never held counts as 0, and one in debt gives a negative number.
int ItemManager::GetCount(int templateId) const {
  const ItemType kind = KindOf(templateId);
  if (kind == ItemType::货币) return money_.contains(templateId) ? money_.at(templateId) : 0;
  const ItemGoodsComponent* bag = GetGoodsComponent(kind);
  return bag != nullptr ? bag->GetCount(templateId) : 0;
}

int ItemManager::copper() const { return GetCount(GlobalDefines::item_铜币_ID); }

bool ItemManager::CheckItemEnough(cfg::ItemPrice price) const {
  // The zero test has to come first: with -5 held, -5 >= 0 would refuse a free price.
  return price.Count == 0 || GetCount(price.ItemId) >= price.Count;
}

// A count of 0 succeeds without an event and a negative one fails. The holding is checked before
// anything is taken, so a shortage changes nothing.
bool ItemManager::TryRemoveItem(int templateId, int count) {
  if (count <= 0) return count == 0;
  if (GetCount(templateId) < count) return false;
  if (const ItemType kind = KindOf(templateId); kind == ItemType::货币) {
    SpendMoney(templateId, count);
  } else if (GetOrCreateGoodsComponent(kind).Remove(templateId, count)) {
    Publish(ItemEvent{ItemEvent::EventType::Remove, {{templateId, count}}});
  }
  return true;
}

bool ItemManager::TryRemoveItem(ItemUnitId unitId, int count) {
  // Zero fails here, unlike in the overload by item id. The bag subtracts the count as given, so a
  // negative one must not reach it.
  if (count < 1) return false;
  for (auto bag = goodsComponents_.begin(); bag != goodsComponents_.end(); ++bag) {
    const GoodsStack* stack = bag->second.GetInfo(unitId);
    if (stack == nullptr) continue;
    // Copied before the removal, which may erase the stack that the pointer refers to.
    const int templateId = stack->templateId;
    if (!bag.value().Remove(unitId, count)) return false;
    Publish(ItemEvent{ItemEvent::EventType::Remove, {{templateId, count}}});
    return true;
  }
  return false;
}

// Tests no balance: a charge of 8 against 5 leaves -3. A count of 0 or less is a success that
// changes nothing, and an id that is not a currency is refused.
bool ItemManager::ForceRemoveMoney(int templateId, int count) {
  if (count <= 0) return true;
  if (KindOf(templateId) != ItemType::货币) return false;
  SpendMoney(templateId, count);
  return true;
}

bool ItemManager::ForceRemoveCopper(int count) { return ForceRemoveMoney(GlobalDefines::item_铜币_ID, count); }

void ItemManager::ChangeMoney(int templateId, int delta) {
  // The lookup creates a missing balance at 0, so a first gain or a forced charge needs no setup.
  int& held = money_[templateId];
  held = SaturatingAdd(held, delta);
  Publish(MoneyEvent{});
}

// Expects a positive count. Voluntary and forced charges both come here, so the yuanbao total kept
// by VipManager grows by the full count even when the balance falls below zero.
void ItemManager::SpendMoney(int templateId, int count) {
  ChangeMoney(templateId, -count);
  if (templateId == GlobalDefines::item_元宝_ID) VipManager::Instance().AddYuanbaoConsumed(count);
}

// A currency is credited and then leaves at the stackable check, so it cannot overflow and its
// buyPrice is ignored. For goods, 10 units with room for 6 publish an Add of 6 and leave 4 to be
// sold or dropped.
std::optional<cfg::ItemPrice> ItemManager::AddItem(int templateId, int count, bool deductOverflow, int buyPrice) {
  if (count < 1) return std::nullopt;
  const ItemType kind = KindOf(templateId);
  if (kind == ItemType::货币) ChangeMoney(templateId, count);
  if (!IsStackableGoodsType(kind)) return std::nullopt;

  // nextId_ goes in by reference and advances with each stack opened, which keeps unit ids unique
  // across the bags.
  const int overflow = GetOrCreateGoodsComponent(kind).Add(templateId, count, buyPrice, nextId_);
  if (overflow < count) Publish(ItemEvent{ItemEvent::EventType::Add, {{templateId, count - overflow}}});
  return deductOverflow ? ApplyOverflowDeduction(templateId, overflow, false) : std::nullopt;
}

// The proceeds are credited here, so callers must treat the returned price as a receipt and not
// add it again.
std::optional<cfg::ItemPrice> ItemManager::ApplyOverflowDeduction(int templateId, int overflowCount, bool showTips) {
  if (overflowCount < 1) return std::nullopt;
  const cfg::ItemPrice price = ItemUtils::GetDeductionPrice(templateId, overflowCount);
  ChangeMoney(price.ItemId, price.Count);
  if (showTips) ShowTips("道具超过仓库上限，自动按照20%价格出售：" + price.GetText());
  return price;
}

ItemAddPreview ItemManager::PreviewAdd(int templateId, int count) const {
  const ItemAddBatchPreview batch = PreviewAddBatch({{templateId, count}});
  // The batch is empty for an unknown id or a count below 1. The fallback then has no overflow, so
  // HasOverflow is false although nothing is addable.
  return batch.items.empty() ? ItemAddPreview{templateId, count} : batch.items.front();
}

ItemAddBatchPreview ItemManager::PreviewAddBatch(const std::vector<cfg::IdCount>& entries) const {
  // Both the bags and the id counter are copies, so a preview uses up no room and no ids. With one
  // free slot and a limit of 10, entries of 10 A and 10 B give no overflow for A and 10 for B.
  auto bags = goodsComponents_;
  std::int64_t lastUnitId = nextId_;
  ItemAddBatchPreview batch;
  for (const auto [templateId, count] : entries) {
    const ItemType kind = KindOf(templateId);
    if (count < 1 || kind == ItemType::None) continue;
    const int overflow = kind == ItemType::货币
                             ? 0
                             : bags.try_emplace(kind, kind, 0).first.value().Add(templateId, count, 0, lastUnitId);
    batch.items.push_back({templateId, count, count - overflow, overflow, kind});
  }
  return batch;
}

const ItemGoodsComponent* ItemManager::GetGoodsComponent(ItemType type) const {
  const auto found = goodsComponents_.find(type);
  return found != goodsComponents_.end() ? &found->second : nullptr;
}

// A bag made on demand has 0 slots, so all goods added to it overflow until slots are unlocked.
ItemGoodsComponent& ItemManager::GetOrCreateGoodsComponent(ItemType type) {
  return goodsComponents_.try_emplace(type, type, 0).first.value();
}

const GoodsStack* ItemManager::GetGoodsInfo(ItemUnitId unitId) const {
  for (const auto& [type, bag] : goodsComponents_) {
    if (const GoodsStack* stack = bag.GetInfo(unitId)) return stack;
  }
  return nullptr;
}

// Returns copies, so the result outlives later changes to the bag. Without a sub type the whole
// bag is returned; with one, stacks whose item has no config row are left out.
std::vector<GoodsStack> ItemManager::GetGoodsByType(ItemType type, cfg::ItemSubType subType) const {
  const ItemGoodsComponent* bag = GetGoodsComponent(type);
  if (bag == nullptr || !IsStackableGoodsType(type)) return {};
  if (subType == cfg::ItemSubType::None) return bag->GetGoods();
  return Filter(bag->GetGoods(), [&](const GoodsStack& stack) {
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(stack.templateId);
    return item != nullptr && ItemListQuery::MatchesSubType(*item, type, subType);
  });
}

int ItemManager::GetGoodsUnlockCount(ItemType type) const {
  const ItemGoodsComponent* bag = GetGoodsComponent(type);
  return bag != nullptr ? bag->unlockCount() : 0;
}

void ItemManager::IncrementBagUnlockCount(ItemType type) {
  GetOrCreateGoodsComponent(type).AddSlots(GlobalDefines::unlock_bag_count_single);
}

void ItemManager::Save(msg::GameMainData& data) {
  msg::ItemModule& section = *data.mutable_item_module();
  // The lists are cleared before they are filled, or saving twice into the same data would double
  // the entries.
  section.clear_money_list();
  for (const auto& [templateId, count] : money_) {
    msg::ItemMoneyInfo& saved = *section.add_money_list();
    saved.set_template_id(templateId);
    saved.set_count(count);
  }
  section.set_next_id(nextId_);
  section.clear_goods_bags();
  for (const auto& [type, bag] : goodsComponents_) {
    msg::ItemGoodsBag& savedBag = *section.add_goods_bags();
    savedBag.set_item_type(static_cast<int>(type));
    savedBag.set_unlock_count(bag.unlockCount());
    for (const GoodsStack& stack : bag.GetGoods()) {
      msg::ItemGoodsInfo& saved = *savedBag.add_items();
      saved.set_template_id(stack.templateId);
      saved.set_unit_id(static_cast<std::int64_t>(stack.unitId));
      saved.set_count(stack.count);
      saved.set_buy_price(stack.buyPrice);
    }
  }
}

void ItemManager::Load(msg::GameMainData& data) {
  const msg::ItemModule& section = data.item_module();
  // Restored with the stacks, so that new stacks take ids after those already handed out.
  nextId_ = section.next_id();
  money_.clear();
  for (const msg::ItemMoneyInfo& saved : section.money_list()) money_[saved.template_id()] = saved.count();

  goodsComponents_.clear();
  for (const msg::ItemGoodsBag& savedBag : section.goods_bags()) {
    std::vector<GoodsStack> goods;
    for (const msg::ItemGoodsInfo& saved : savedBag.items()) {
      goods.push_back({saved.template_id(), ItemUnitId{saved.unit_id()}, saved.count(), saved.buy_price()});
    }
    const auto type = static_cast<ItemType>(savedBag.item_type());
    if (type == ItemType::方药) FoldMedicineStacks(goods);
    goodsComponents_.insert_or_assign(type, ItemGoodsComponent(type, savedBag.unlock_count(), std::move(goods)));
  }
  // Runs after the saved bags are in, since try_emplace leaves an existing bag alone: a saved bag
  // of 20 slots keeps 20, and a missing one gets its default size.
  for (const DefaultBag& bag : DefaultGoodsBagTypes) goodsComponents_.try_emplace(bag.type, bag.type, bag.slots);
}

}  // namespace qelmara
