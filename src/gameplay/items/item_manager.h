#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ordered.h"
#include "config/enums/item_sub_type.h"
#include "config/records/id_count.h"
#include "config/records/item_price.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/items/item_add_preview.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_goods_component.h"
#include "gameplay/items/item_use_component.h"

namespace qelmara {

// The player's currencies and goods. It shows no dialog: those are ItemProtocol's.
class ItemManager : public Singleton<ItemManager>, public ISave {
 public:
  // The share of the reference price that goods fetch when they do not fit.
  static constexpr float deductionPriceFactor = 0.2f;

  ItemManager();

  static bool IsStackableGoodsType(cfg::ItemType type) { return type > cfg::ItemType::货币; }

  int GetCount(int templateId) const;
  int copper() const;
  // A price of 0 is always enough, in debt too.
  bool CheckItemEnough(cfg::ItemPrice price) const;

  // All or nothing.
  bool TryRemoveItem(cfg::ItemPrice price) { return TryRemoveItem(price.ItemId, price.Count); }
  bool TryRemoveItem(int templateId, int count);
  bool TryRemoveItem(ItemUnitId unitId, int count);
  // For charges that the player cannot refuse: the count may fall below zero.
  bool ForceRemoveMoney(int templateId, int count);
  bool ForceRemoveCopper(int count);

  // What does not fit is sold, and the proceeds returned, or dropped when deductOverflow is off.
  std::optional<cfg::ItemPrice> AddItem(int templateId, int count, bool deductOverflow = true, int buyPrice = 0);

  ItemAddPreview PreviewAdd(int templateId, int count) const;
  // Later entries see the room that earlier ones took.
  ItemAddBatchPreview PreviewAddBatch(const std::vector<cfg::IdCount>& entries) const;

  // Good until the bags next change.
  const GoodsStack* GetGoodsInfo(ItemUnitId unitId) const;
  std::vector<GoodsStack> GetGoodsByType(cfg::ItemType type, cfg::ItemSubType subType = cfg::ItemSubType::None) const;
  int GetGoodsUnlockCount(cfg::ItemType type) const;
  // Adds one page of slots.
  void IncrementBagUnlockCount(cfg::ItemType type);

  ItemUseComponent& itemUseComponent() { return itemUseComponent_; }

  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;

 private:
  std::optional<cfg::ItemPrice> ApplyOverflowDeduction(int templateId, int overflowCount, bool showTips);
  const ItemGoodsComponent* GetGoodsComponent(cfg::ItemType type) const;
  ItemGoodsComponent& GetOrCreateGoodsComponent(cfg::ItemType type);
  void ChangeMoney(int templateId, int delta);
  void SpendMoney(int templateId, int count);

  OrderedMap<int, int> money_;
  OrderedMap<cfg::ItemType, ItemGoodsComponent> goodsComponents_;
  // The last unit id handed out.
  std::int64_t nextId_ = 0;
  ItemUseComponent itemUseComponent_;
};

}  // namespace qelmara
