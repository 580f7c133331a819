#pragma once

#include <optional>
#include <vector>

#include "core/notify/notify_params.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/money/money_fly.h"

namespace qelmara {

// The overlay that money flies in. It catches no touches.
class MoneyFlyUI : public UIScreen<MoneyFlyUI> {
 public:
  // Plays now, or as soon as the layout is there.
  static void RequestPlay(MoneyFlyParam param);
  // Requests that are still waiting complete; running flights do not.
  static void StopAll();

 private:
  void OnInit() override;
  void OnShow() override { PlayPending(); }
  void PlayPending();

  std::optional<MoneyFly> moneyFly_;
  std::vector<MoneyFlyParam> pendingPlays_;
};

}  // namespace qelmara
