#pragma once

#include <string>
#include <string_view>

#include "config/records/item_price.h"

namespace qelmara {

// The item's name, or the fallback for no item or no row.
std::string ItemNameOr(int itemId, std::string_view fallback);
// An upgrade's cost: the count, then the item's icon.
std::string UpgradeCostText(const cfg::ItemPrice& cost);
// What the next level adds to a yearly figure (`what`, as "年产"), told before the upgrade is paid for: a level that
// adds one cost as much as one that adds three.
std::string NextLevelYieldText(std::string_view what, int itemId, int nextLevel, int now, int next);

}  // namespace qelmara
