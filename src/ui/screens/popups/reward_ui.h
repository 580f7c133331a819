#pragma once

#include "core/notify/notify_params.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Lists what the player has just been given.
class RewardUI : public UIScreen<RewardUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
