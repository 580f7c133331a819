/*
 * Keeps the stacks of one bag and does the arithmetic of filling and draining them. Adding tops up
 * a partial stack before it opens new ones, within the item's stack limit and the bag's slots;
 * removing checks the amount first and then subtracts. Emptied stacks are erased at the end of a
 * removal, because the number of stacks is what Add compares with the slots.
 */
#include "gameplay/items/item_goods_component.h"

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"

namespace qelmara {

const GoodsStack* ItemGoodsComponent::GetInfo(ItemUnitId unitId) const {
  return FindIf(goods_, [&](const GoodsStack& stack) { return stack.unitId == unitId; });
}

int ItemGoodsComponent::GetCount(int templateId) const {
  int total = 0;
  for (const GoodsStack& stack : goods_) {
    if (stack.templateId == templateId) total = SaturatingAdd(total, stack.count);
  }
  return total;
}

// With a limit of 10, a stack of 7 and one free slot, adding 15 puts 3 in the old stack and 10 in
// a new one, and returns 2. The topped-up stack keeps its own buy price.
int ItemGoodsComponent::Add(int templateId, int count, int buyPrice, std::int64_t& lastUnitId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  // An item without a config row or a usable limit cannot be stored, so the whole count comes back
  // as overflow.
  if (item == nullptr || item->MaxLimit < 1) return count;
  const int cap = item->MaxLimit;

  int left = count;
  const auto fill = [&](GoodsStack& stack) {
    const int taken = std::min(left, cap - std::max(stack.count, 0));
    stack.count += taken;
    left -= taken;
  };
  const auto isPartial = [&](const GoodsStack& stack) { return stack.templateId == templateId && stack.count < cap; };
  if (GoodsStack* partial = FindIf(goods_, isPartial)) fill(*partial);
  while (left > 0 && CountOf(goods_) < unlockCount_) {
    fill(goods_.emplace_back(GoodsStack{templateId, ItemUnitId{++lastUnitId}, 0, buyPrice}));
  }
  return left;
}

bool ItemGoodsComponent::Remove(int templateId, int count) {
  if (count < 1) {
    LogError("[ItemGoodsComponent.Remove]失败，移除数量必须大于0，TemplateId={}, count={}", templateId, count);
    return false;
  }
  if (const int held = GetCount(templateId); held < count) {
    LogError("[ItemGoodsComponent.Remove]失败，移除数量({})超出当前拥有数量({})，TemplateId={}", count, held,
             templateId);
    return false;
  }
  // Sorting pointers leaves the bag's own order alone. They stay valid because no stack is added
  // or erased until the loop is done. Removing 6 from stacks of 10, 3 and 5 takes 3 and then 3,
  // leaving 10 and 2.
  std::vector<GoodsStack*> stacks;
  for (GoodsStack& stack : goods_) {
    if (stack.templateId == templateId) stacks.push_back(&stack);
  }
  SortBy(stacks, &GoodsStack::count);
  for (GoodsStack* stack : stacks) {
    const int taken = std::clamp(stack->count, 0, count);
    stack->count -= taken;
    count -= taken;
  }
  DropEmptyStacks();
  return true;
}

bool ItemGoodsComponent::Remove(ItemUnitId unitId, int count) {
  const auto unitNumber = static_cast<std::int64_t>(unitId);
  GoodsStack* stack = FindIf(goods_, [&](const GoodsStack& other) { return other.unitId == unitId; });
  if (stack == nullptr) {
    LogError("[ItemGoodsComponent.RemoveGood]失败，未找到UnitId={}的物品", unitNumber);
    return false;
  }
  if (count > stack->count) {
    LogError("[ItemGoodsComponent.RemoveGood]失败，移除数量({})超出当前拥有数量({})，TemplateId={}, UnitId={}", count,
             stack->count, stack->templateId, unitNumber);
    return false;
  }
  stack->count -= count;
  DropEmptyStacks();
  return true;
}

// Erasing shifts the stacks behind, so pointers into the bag are stale after this call.
void ItemGoodsComponent::DropEmptyStacks() {
  std::erase_if(goods_, [](const GoodsStack& stack) { return stack.count <= 0; });
}

}  // namespace qelmara
