#pragma once

#include "base/signal.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The curtain of clouds over the change of year. Closing freezes the picture; the clouds open once the new year
// has begun and at least MIN_SHRINK_DURATION has passed.
class TurnCloudUI : public UIScreen<TurnCloudUI> {
 public:
  static constexpr float MIN_SHRINK_DURATION = 1.5f;

  // The first step of a year's end. Ignored while a closed curtain waits.
  void PlayTurnAnimation();
  // Opens once over a game that has just been loaded.
  void PlayStartAnimation();
  bool IsCloudCovering() const;
  // From the closing of a year's curtain until its clouds have opened again.
  bool IsOverTheTurn() const { return isPlayingTurnAnimation_ || isOpeningOverTheTurn_; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;

  void Reset();
  void CaptureScreenMask();
  void HideScreenMask();
  void PlayExpandAnim();
  void OnExpandAnimComplete();

  bool isPlayingTurnAnimation_ = false;
  bool receivedTurnEvent_ = false;
  bool isOpeningOverTheTurn_ = false;
  double shrinkStartTime_ = 0;
  Subscription expandDone_;
  Subscription shrinkDone_;
};

}  // namespace qelmara
