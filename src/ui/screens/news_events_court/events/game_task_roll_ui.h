#pragma once

#include <cstdint>

#include "base/signal.h"
#include "engine/tween/tween.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class GameEventInstance;
class GameEventRollNode;

struct GameTaskRollUIParam {
  std::int32_t instanceId = 0;
  const GameEventRollNode* rollNode = nullptr;
  std::int64_t rollVersion = 0;
  // Exactly one of the two runs when the screen closes.
  Action onComplete;
  Action onCancelled;
};

// One dice check of an event: a reel stops on the drawn face and a bar counts the total against the difficulty.
// The odds and the outcome belong to the event runtime; every call into it carries the opener's roll version.
class GameTaskRollUI : public UIScreen<GameTaskRollUI> {
 public:
  static constexpr int ROLL_COUNT = 50;
  static constexpr float ROLL_DURATION = 3.0f;
  static constexpr float SLIDER_DURATION = 1.0f;
  static constexpr const char* SuccessRateColorBefore = "#FFBD24";
  static constexpr const char* SuccessRateColorAfter = "#BEBEBE";

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  bool IsCurrentRoll() const;
  void RefreshContent();
  void RefreshState();
  void RefreshSuccessRateText(const char* color);
  void RefreshReRollPriceText();
  void SetProgress(int value);
  void OnStartRollClick();
  void StartRollAnimation(int target);
  void StartSliderAnimation(int target, int version);
  void OnAllAnimationsComplete(int total, int bonus, int version);
  void OnSkipClick();
  void OnReRollClick();
  void OnCloseClick();
  void KillTweens();
  float CellHeight() const;

  std::int32_t instanceId_ = 0;
  GameEventInstance* inst_ = nullptr;
  const GameEventRollNode* rollNode_ = nullptr;
  std::int64_t rollVersion_ = 0;
  Action onComplete_;
  Action onCancelled_;
  bool isRolling_ = false;
  bool isDone_ = false;
  bool isSuccess_ = false;
  int participantBase_ = 0;
  int difficulty_ = 0;
  float sliderAnimProgress_ = 0;
  int pendingRollVal_ = 0;
  int animationVersion_ = 0;
  engine::Tween reelTween_;
  engine::Tween sliderTween_;
};

}  // namespace qelmara
