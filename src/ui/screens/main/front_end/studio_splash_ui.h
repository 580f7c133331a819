#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The seal that is stamped once at start-up, before the main menu.
class StudioSplashUI : public UIScreen<StudioSplashUI> {
 private:
  void OnShow() override;
  void OnClose() override { sequence_.Kill(); }

  engine::Tween sequence_;
};

}  // namespace qelmara
