#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/timers/timer.h"

namespace qelmara {

// Steps the timers once a frame. Nothing ties a timer to whoever asked for it: an owner that ends stops its own.
class TimerEngine : public Singleton<TimerEngine> {
 public:
  TimerEngine();

  static TimerPtr Delay(float delay, Action callback, bool useRealTime = false);
  static TimerPtr Repeat(float interval, Action callback, int count = Timer::kEndless, bool useRealTime = false);

  // Takes effect at the end of the next pass.
  void RemoveTimer(TimerPtr timer);

 private:
  static TimerPtr Create(float duration, bool useRealTime = false);
  void AddTimer(TimerPtr timer);
  void Update();

  std::vector<TimerPtr> timers_;
  std::vector<TimerPtr> timersToRemove_;
  Subscription onFrame_;
};

class TimerExtensions {
 public:
  static TimerPtr Countdown(float duration, std::function<void(float remainingSeconds)> onUpdate,
                            Action onComplete = {}, bool useRealTime = false);
  // Tests the condition once an interval, never at once. A timeout of 0 or less never expires.
  static TimerPtr WaitUntil(std::function<bool()> condition, Action callback, float checkInterval = 0.1f,
                            float timeout = -1, Action onTimeout = {});
};

}  // namespace qelmara
