#pragma once

#include <optional>

#include "config/records/item_price.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ItemUIParam {
  int itemId = 0;
  // A seller's own price for the item, shown in place of its listed one so that the two never disagree.
  std::optional<cfg::ItemPrice> price;
};

// What one item is: its name, price and description.
class ItemUI : public UIScreen<ItemUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
