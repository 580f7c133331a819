/*
 * Steps a single timer: Update adds the frame's time, reports the progress and, at the end of a
 * loop, either starts over or completes. The setters return the timer so that calls can be
 * chained. Stop marks it completed and asks TimerEngine to let go of it.
 */
#include "core/timers/timer.h"

#include <algorithm>

#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "core/timers/timer_engine.h"

namespace qelmara {

Timer::Timer(float duration, bool useRealTime) : duration_(duration), useRealTime_(useRealTime) {}

void Timer::Update(float deltaTime) {
  if (isCompleted_) return;
  elapsed_ += useRealTime_ ? FrameClock::unscaledDeltaTime() : deltaTime;
  // Comes before the check for the end, so the last step of a loop reports 1 before the loop and
  // completion callbacks run.
  Invoke(onUpdate_, Progress());
  if (elapsed_ < duration_) return;

  ++currentLoop_;
  Invoke(onLoopComplete_);
  // With a count of 3, loops 1 and 2 start over and the third falls through to completion. The
  // count is tested after a loop has ended, so a count of 0 still runs one.
  if (isLooping_ && (loopCount_ == kEndless || currentLoop_ < loopCount_)) {
    elapsed_ = 0;
    return;
  }
  isCompleted_ = true;
  elapsed_ = duration_;
  Invoke(onComplete_);
}

Timer& Timer::OnComplete(Action callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Timer& Timer::OnUpdate(std::function<void(float)> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Timer& Timer::OnLoopComplete(Action callback) {
  onLoopComplete_ = std::move(callback);
  return *this;
}

Timer& Timer::SetLoop(int count) {
  isLooping_ = true;
  loopCount_ = count;
  return *this;
}

Timer& Timer::SetProgress(float progress) {
  // Runs no callback itself: a progress of 1 takes effect at the next Update.
  elapsed_ = Clamp01(progress) * duration_;
  return *this;
}

void Timer::Stop() {
  isCompleted_ = true;
  // A timer that no shared pointer owns gives null here and is only marked as completed.
  if (const TimerPtr self = weak_from_this().lock()) TimerEngine::Instance().RemoveTimer(self);
}

// A duration of 0 or less counts as full, which also avoids dividing by zero.
float Timer::Progress() const { return duration_ <= 0 ? 1 : Clamp01(elapsed_ / duration_); }

}  // namespace qelmara
