#pragma once

#include "core/notify/notify_params.h"
#include "engine/tween/tween.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Fills a bar over a given time, runs its action and closes.
class GeneralProgressUI : public UIScreen<GeneralProgressUI> {
 private:
  void OnShow() override;
  void OnUpdate() override;
  void OnDisable() override { StopTitleJump(); }
  void StopTitleJump();

  engine::Tween sequence_;
  float duration_ = 0;
  bool isCompete_ = false;
};

}  // namespace qelmara
