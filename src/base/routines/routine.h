#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qelmara {

struct RoutineRun;

// A job that spans frames:
//
//   Routine Blink() {
//     co_await WaitSeconds(0.5f);
//     co_await FadeOut();  // Another routine. What it throws arrives here.
//   }
//
// It does nothing until it is started or awaited. Take parameters by value: references dangle at the first wait.
// g++ 12 destroys aggregates and lambdas twice when they are made inside a co_await expression, so give a name
// beforehand to any that owns something (a string, a shared_ptr).
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine awaits. It goes on in the first later frame in which the condition holds.
class [[nodiscard]] FrameWait {
 public:
  explicit FrameWait(std::function<bool()> isOver, bool isOverNow = false)
      : isOver_(std::move(isOver)), isOverNow_(isOverNow) {}

  bool await_ready() const { return isOverNow_; }
  void await_suspend(Routine::Frame waiting);
  void await_resume() const {}

 private:
  std::function<bool()> isOver_;
  bool isOverNow_;
};

FrameWait NextFrame();
FrameWait WaitSeconds(float gameSeconds);
FrameWait WaitRealSeconds(float realSeconds);
// Does not wait at all when the condition already holds.
FrameWait WaitUntil(std::function<bool()> condition);

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool isRunning() const;
  // Destroys the routine's locals. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Runs the first step at once. An exception that leaves the routine is logged.
RoutineHandle StartRoutine(Routine routine);

// Turns a lambda that is itself a routine into one that keeps its captures alive.
template <std::invocable F>
Routine RoutineOf(F body) {
  co_await body();
}

// Runs an action in the next frame.
RoutineHandle RunNextFrame(std::function<void()> action);

// The frame clock's step: resumes every routine whose wait is over, oldest first.
void ResumeRoutines();

}  // namespace qelmara
