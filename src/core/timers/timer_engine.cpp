/*
 * Keeps the running timers in a list and steps them on each frame update. The factories register a
 * new timer first and then set its callbacks. Removal goes through a second list that is emptied
 * after the pass, so callbacks may add and stop timers while the pass runs. TimerExtensions builds
 * countdowns and polling on top of these factories.
 */
#include "core/timers/timer_engine.h"

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/routines/frame_clock.h"

namespace qelmara {

TimerEngine::TimerEngine() : onFrame_(FrameClock::OnUpdate([this] { Update(); })) {}

TimerPtr TimerEngine::Create(float duration, bool useRealTime) {
  auto timer = std::make_shared<Timer>(duration, useRealTime);
  Instance().AddTimer(timer);
  return timer;
}

TimerPtr TimerEngine::Delay(float delay, Action callback, bool useRealTime) {
  TimerPtr timer = Create(delay, useRealTime);
  // The timer is already registered, but only Update steps it, so the callback is set in time.
  timer->OnComplete(std::move(callback));
  return timer;
}

TimerPtr TimerEngine::Repeat(float interval, Action callback, int count, bool useRealTime) {
  TimerPtr timer = Create(interval, useRealTime);
  // Hooks the end of each loop, the last included: a count of 3 calls back three times.
  timer->OnLoopComplete(std::move(callback)).SetLoop(count);
  return timer;
}

void TimerEngine::AddTimer(TimerPtr timer) {
  // A timer listed twice would be stepped twice a frame.
  if (!Contains(timers_, timer)) timers_.push_back(std::move(timer));
}

void TimerEngine::RemoveTimer(TimerPtr timer) {
  // Only queued, since erasing here would shift the list under the index in Update. Stop and the
  // check in Update can both queue the same timer.
  if (!Contains(timersToRemove_, timer)) timersToRemove_.push_back(std::move(timer));
}

void TimerEngine::Update() {
  const float deltaTime = FrameClock::deltaTime();
  // By index: timers that a callback adds are stepped in the same pass.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    // A copy of the pointer, because a callback that adds a timer can move the list's storage.
    const TimerPtr timer = timers_[i];
    // A timer whose step fails is stopped, so it does not fail again on each frame.
    if (!RunGuarded("[TimerEngine]", [&] { timer->Update(deltaTime); })) timer->Stop();
    if (timer->IsCompleted()) RemoveTimer(timer);
  }
  // The queue is emptied before the walk, so a removal asked for while timers are being destroyed
  // goes to the next pass and leaves this list alone.
  for (const TimerPtr& timer : std::exchange(timersToRemove_, {})) std::erase(timers_, timer);
}

TimerPtr TimerExtensions::Countdown(float duration, std::function<void(float)> onUpdate, Action onComplete,
                                    bool useRealTime) {
  TimerPtr timer = TimerEngine::Delay(duration, std::move(onComplete), useRealTime);
  // Turns progress into time left: 10 seconds at progress 0.3 gives 7.
  timer->OnUpdate([=](float progress) { Invoke(onUpdate, (1 - progress) * duration); });
  return timer;
}

TimerPtr TimerExtensions::WaitUntil(std::function<bool()> condition, Action callback, float checkInterval,
                                    float timeout, Action onTimeout) {
  TimerPtr timer = TimerEngine::Repeat(checkInterval, {});
  // The timer is captured as a bare pointer, since a shared one inside its own callback would keep
  // it alive forever. The count sits on the heap because the lambda cannot change what it captured
  // by value.
  timer->OnLoopComplete([=, self = timer.get(), counted = std::make_shared<float>(0)] {
    *counted += checkInterval;
    // Adds up intervals, not measured time: an interval of 0.1 and a timeout of 0.25 expire at the
    // third check. On that check the condition is no longer tested.
    const bool timedOut = timeout > 0 && *counted >= timeout;
    if (!timedOut && !condition()) return;
    self->Stop();
    Invoke(timedOut ? onTimeout : callback);
  });
  return timer;
}

}  // namespace qelmara
