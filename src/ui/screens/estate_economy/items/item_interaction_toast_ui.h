#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/signal.h"
#include "gameplay/items/goods_stack.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ItemInteractionToastUIParam {
  ItemUnitId unitId{};
  // The cell to sit beside.
  Rect attachUI;
  // Run by the item's use once it is done.
  Action onCompleted;
};

// Use or look at an item, beside its cell in the storehouse.
class ItemInteractionToastUI : public UIScreen<ItemInteractionToastUI> {
 public:
  // The frame in which the popup last went away, so that the touch that closed it acts on nothing else.
  static inline std::int64_t LastCloseFrame = -1;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnDisable() override;

  void RefreshUseButton();
  void OnUseClick();
  void OnDetailClick();

  ItemUnitId unitId{};
  int templateId = 0;
};

}  // namespace qelmara
