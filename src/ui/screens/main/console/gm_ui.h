#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// The console of debug runs: every preset, and a field for any command.
class GmUI : public UIScreen<GmUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void RefreshContent();
  void OnConfirmClick();
};

}  // namespace qelmara
