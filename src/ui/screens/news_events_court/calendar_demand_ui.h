#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "gameplay/items/item_counts.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Announces the year's festival and the goods it will ask; confirming fixes that demand for the year.
class CalendarDemandUI : public UIScreen<CalendarDemandUI> {
 private:
  static std::string BuildNeedText(const ItemCounts& demand);
  void OnInit() override;
  void OnShow() override;
  void OnConfirmClick();
};

}  // namespace qelmara
