#pragma once

#include <string>
#include <string_view>

#include "config/records/item_price.h"

namespace qelmara {

// The item's name, or the fallback for no item or no row.
std::string ItemNameOr(int itemId, std::string_view fallback);
// An upgrade's cost: the count, then the item's icon.
std::string UpgradeCostText(const cfg::ItemPrice& cost);

}  // namespace qelmara
