#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// The bag of one kind of goods. It publishes nothing, so a preview is the real add played on a copy.
class ItemGoodsComponent {
 public:
  ItemGoodsComponent(cfg::ItemType type, int unlockCount, std::vector<GoodsStack> goods = {})
      : type_(type), unlockCount_(unlockCount), goods_(std::move(goods)) {}

  cfg::ItemType ItemType() const { return type_; }
  // The most stacks that the bag may hold.
  int unlockCount() const { return unlockCount_; }
  void AddSlots(int count) { unlockCount_ += count; }

  const std::vector<GoodsStack>& GetGoods() const { return goods_; }
  const GoodsStack* GetInfo(ItemUnitId unitId) const;
  int GetCount(int templateId) const;

  // Tops up the first partial stack, then opens stacks with the ids after lastUnitId. Returns the overflow.
  int Add(int templateId, int count, int buyPrice, std::int64_t& lastUnitId);
  // Takes from the smallest stacks first. A removal that cannot be made whole is logged and changes nothing.
  bool Remove(int templateId, int count);
  bool Remove(ItemUnitId unitId, int count);

 private:
  void DropEmptyStacks();

  cfg::ItemType type_;
  int unlockCount_;
  std::vector<GoodsStack> goods_;
};

}  // namespace qelmara
