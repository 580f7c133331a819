#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// The hub of the front end. It stays open during play, hidden under the main screen.
class MainMenuUI : public UIScreen<MainMenuUI> {
 private:
  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void OnResume() override { RefreshContent(); }

  void RefreshContent();
  static void OnContinueGameClick();
};

}  // namespace qelmara
