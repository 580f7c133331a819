#pragma once

#include <optional>
#include <set>
#include <vector>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"

namespace qelmara {

namespace cfg {
struct Item;
}

struct ItemListQueryParam {
  // None matches every kind, and the sub-kind is then not looked at.
  cfg::ItemType itemType = cfg::ItemType::None;
  cfg::ItemSubType itemSubType = cfg::ItemSubType::None;
  std::optional<bool> mustOwn;
  std::set<int> excludedItemIds;
};

// Searches the item table, in its order.
class ItemListQuery {
 public:
  static std::vector<const cfg::Item*> Find(const ItemListQueryParam& param);
  static bool MatchesSubType(const cfg::Item& itemCfg, cfg::ItemType itemType, cfg::ItemSubType itemSubType);

 private:
  static bool Match(const cfg::Item* item, const ItemListQueryParam& param);
};

}  // namespace qelmara
