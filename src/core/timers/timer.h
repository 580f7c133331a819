#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/signal.h"

namespace qelmara {

// Counts game time or real time, once or in loops. It runs while the timer engine holds it.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  static constexpr int kEndless = -1;

  explicit Timer(float duration, bool useRealTime = false);

  // Fires at most once, however long the step: time beyond the end of a loop is dropped.
  void Update(float deltaTime);

  Timer& OnComplete(Action callback);
  Timer& OnUpdate(std::function<void(float progress)> callback);
  Timer& OnLoopComplete(Action callback);
  Timer& SetLoop(int count = kEndless);
  Timer& SetProgress(float progress);
  // Runs no callback.
  void Stop();

  bool IsCompleted() const { return isCompleted_; }

 private:
  float Progress() const;

  float duration_;
  float elapsed_ = 0;
  bool useRealTime_;
  bool isLooping_ = false;
  bool isCompleted_ = false;
  int loopCount_ = 1;
  int currentLoop_ = 0;
  Action onComplete_;
  std::function<void(float)> onUpdate_;
  Action onLoopComplete_;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace qelmara
