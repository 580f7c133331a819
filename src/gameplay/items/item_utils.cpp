/*
 * Answers item questions from the item table, with a fallback in each lookup so that an id without
 * a row still gets a price, a name and a place in a sorted list.
 */
#include "gameplay/items/item_utils.h"

#include <limits>

#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/items/item_manager.h"

namespace qelmara {

// With a factor of 0.5, 3 units at 7 give 10.5, cut to 10. An unpriced item is charged as copper
// at 0, which the floor raises to 1.
cfg::ItemPrice ItemUtils::GetDeductionPrice(int templateId, int count) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  const cfg::ItemPrice unit =
      item != nullptr && item->Price.ItemId != 0 ? item->Price : cfg::ItemPrice{GlobalDefines::item_铜币_ID, 0};
  const float value = ItemManager::deductionPriceFactor * (static_cast<float>(count) * static_cast<float>(unit.Count));
  return {unit.ItemId, std::max(TruncateToInt(value), 1)};
}

std::string ItemUtils::GetName(int templateId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  return item != nullptr ? item->Name : "道具";
}

bool ItemUtils::IsPreciousRareTab(const cfg::Item* item) {
  return item != nullptr && item->Type == cfg::ItemType::珍品 &&
         (item->SubType == cfg::ItemSubType::奇珍 || item->SubType == cfg::ItemSubType::None);
}

std::vector<GoodsStack> ItemUtils::SortByQualityAndId(std::vector<GoodsStack> items) {
  // Quality is negated so that 5 sorts ahead of 3; stacks without a row go last.
  SortBy(items, [](const GoodsStack& stack) {
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(stack.templateId);
    return std::pair(item != nullptr ? -item->Quality : std::numeric_limits<int>::max(), stack.templateId);
  });
  return items;
}

}  // namespace qelmara
