#pragma once

#include <vector>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// The stacks that a picker offers. A list of kinds wins over the one kind and its sub-kind.
class ItemSelectQuery {
 public:
  static std::vector<GoodsStack> CollectGoods(cfg::ItemType itemType, cfg::ItemSubType itemSubType,
                                              const std::vector<cfg::ItemType>& itemTypes = {},
                                              int filterTemplateId = 0);
  static bool HasSelectableGoods(cfg::ItemType itemType, cfg::ItemSubType itemSubType,
                                 const std::vector<cfg::ItemType>& itemTypes = {}, int filterTemplateId = 0) {
    return !CollectGoods(itemType, itemSubType, itemTypes, filterTemplateId).empty();
  }
};

}  // namespace qelmara
