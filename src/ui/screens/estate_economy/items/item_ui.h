#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ItemUIParam {
  int itemId = 0;
};

// What one item is: its name, price and description.
class ItemUI : public UIScreen<ItemUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
