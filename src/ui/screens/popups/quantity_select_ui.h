#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// A quantity picker that no feature uses. Only the console can open it, and it can only be closed.
class QuantitySelectUI : public UIScreen<QuantitySelectUI> {
 private:
  void OnInit() override;
};

}  // namespace qelmara
