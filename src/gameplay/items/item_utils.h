#pragma once

#include <string>
#include <vector>

#include "config/records/item_price.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

namespace cfg {
struct Item;
}

class ItemUtils {
 public:
  // What units that do not fit their bag sell for: at least 1.
  static cfg::ItemPrice GetDeductionPrice(int templateId, int count);
  // "道具" for an item without a row.
  static std::string GetName(int templateId);
  // Treasures without a sub-kind count as rare curiosities.
  static bool IsPreciousRareTab(const cfg::Item* item);
  // Best first, then by id.
  static std::vector<GoodsStack> SortByQualityAndId(std::vector<GoodsStack> items);
};

}  // namespace qelmara
