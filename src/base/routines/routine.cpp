/*
 * Runs coroutines across frames. StartRoutine registers a run and takes it to its first wait,
 * where FrameWait stores the waiting coroutine and its condition in the run. ResumeRoutines later
 * tests that condition and resumes the innermost coroutine. An awaited routine shares its caller's
 * run and hands control back when it ends.
 */
#include "base/routines/routine.h"

#include <cstdint>
#include <optional>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "base/routines/frame_clock.h"

namespace qelmara {

// One started routine, with the routines that it is awaiting.
struct RoutineRun {
  explicit RoutineRun(Routine routine) : root(std::move(routine)), innermost(root->frame_) {
    root->frame_.promise().run = this;
  }

  void Resume() {
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    if (root->frame_.done()) {
      // Rethrows what escaped the outermost routine, so that it is logged here.
      RunGuarded("[Routine]", [this] { root->await_resume(); });
      isStopped = true;
    }
    if (isStopped) Stop();
  }

  void Stop() {
    isStopped = true;
    // A coroutine must not be destroyed while it executes, so one that stops itself is only
    // marked, and Resume calls Stop again once it has suspended.
    if (isExecuting) return;
    isWaitOver = nullptr;
    root.reset();
  }

  std::optional<Routine> root;
  std::coroutine_handle<> innermost;
  std::function<bool()> isWaitOver;
  std::int64_t waitingSinceFrame = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

namespace {

// Never destroyed, nor forgotten with a game: a waiting routine's locals may refer to things that are gone.
std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  using List = std::vector<std::shared_ptr<RoutineRun>>;
  static List* runs = (OnForgetGame([] { runs = new List; }), new List);
  return *runs;
}

std::shared_ptr<RoutineRun> Register(Routine routine) {
  return Runs().emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

Routine AfterOneFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
  frame_.promise().run = caller.promise().run;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void FrameWait::await_suspend(Routine::Frame waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.innermost = waiting;
  run.isWaitOver = std::move(isOver_);
  run.waitingSinceFrame = FrameClock::frameCount();
}

FrameWait NextFrame() {
  // The wait comes from ResumeRoutines, which skips runs that began waiting in the current frame.
  return FrameWait([] { return true; });
}

FrameWait WaitSeconds(float gameSeconds) {
  return FrameWait([end = FrameClock::time() + gameSeconds] { return FrameClock::time() >= end; });
}

FrameWait WaitRealSeconds(float realSeconds) {
  return FrameWait([end = FrameClock::realTime() + realSeconds] { return FrameClock::realTime() >= end; });
}

FrameWait WaitUntil(std::function<bool()> condition) {
  // Tested before the move below, which may leave the condition empty.
  const bool holdsNow = condition();
  return FrameWait(std::move(condition), holdsNow);
}

bool RoutineHandle::isRunning() const {
  const auto run = run_.lock();
  return run != nullptr && !run->isStopped;
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock(); run != nullptr && !run->isStopped) run->Stop();
}

RoutineHandle StartRoutine(Routine routine) {
  const auto run = Register(std::move(routine));
  run->Resume();
  return RoutineHandle(run);
}

RoutineHandle RunNextFrame(std::function<void()> action) { return StartRoutine(AfterOneFrame(std::move(action))); }

void ResumeRoutines() {
  // A copy, because a resumed routine may start others and so reallocate the list during the loop.
  const auto snapshot = Runs();
  for (const auto& run : snapshot) {
    if (run->isStopped || run->isExecuting || run->waitingSinceFrame == FrameClock::frameCount()) continue;
    // Copied, because the condition may stop its own run, and Stop clears the stored function.
    const auto isWaitOver = run->isWaitOver;
    bool isOver = false;
    if (!RunGuarded("[Routine]", [&] { isOver = isWaitOver(); })) run->Stop();
    if (isOver && !run->isStopped) run->Resume();
  }
  // Stopped runs leave the list only here, after the loop.
  std::erase_if(Runs(), [](const auto& run) { return run->isStopped; });
}

}  // namespace qelmara
