/*
 * Gathers stacks from the item manager by kind and then narrows them to one template if asked.
 */
#include "gameplay/items/queries/item_select_query.h"

#include "gameplay/items/item_manager.h"

namespace qelmara {

std::vector<GoodsStack> ItemSelectQuery::CollectGoods(cfg::ItemType itemType, cfg::ItemSubType itemSubType,
                                                      const std::vector<cfg::ItemType>& itemTypes,
                                                      int filterTemplateId) {
  const ItemManager& items = ItemManager::Instance();
  std::vector<GoodsStack> goods;
  // The sub-kind counts only here. With a list, stacks follow the list's order, and a kind named
  // twice brings its stacks twice.
  if (itemTypes.empty()) goods = items.GetGoodsByType(itemType, itemSubType);
  for (const cfg::ItemType type : itemTypes) std::ranges::copy(items.GetGoodsByType(type), std::back_inserter(goods));
  // Zero or less means no filter.
  if (filterTemplateId > 0) {
    std::erase_if(goods, [&](const GoodsStack& stack) { return stack.templateId != filterTemplateId; });
  }
  return goods;
}

}  // namespace qelmara
