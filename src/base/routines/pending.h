#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "base/routines/routine.h"

namespace qelmara {

// An answer that comes later. Copies share it, and only the first answer counts.
// Awaiting it gives the value, or throws the failure.
template <typename T = std::monostate>
class Pending {
 public:
  static Pending Ready(T value = {}) {
    Pending ready;
    ready.Resolve(std::move(value));
    return ready;
  }

  // Starts `work(result)`, a routine that resolves the result. What it throws becomes the failure.
  template <typename F>
  static Pending Run(F work) {
    const Pending result;
    StartRoutine(Supervise(result, std::move(work)));
    return result;
  }

  bool isDone() const { return state_->value.has_value() || state_->failure != nullptr; }

  void Resolve(T value = {}) const {
    if (!isDone()) state_->value.emplace(std::move(value));
  }

  void Fail(std::exception_ptr failure) const {
    if (!isDone()) state_->failure = std::move(failure);
  }

  // Only once it is done.
  T Get() const {
    if (state_->failure) std::rethrow_exception(state_->failure);
    return state_->value.value();
  }

  // Calls back once it is done, with nothing after a failure.
  void Then(std::function<void(std::optional<T>)> callback) const { StartRoutine(Watch(*this, std::move(callback))); }

  auto operator co_await() const { return Awaiter(*this); }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr failure;
  };

  class Awaiter : public FrameWait {
   public:
    explicit Awaiter(Pending pending)
        : FrameWait([pending] { return pending.isDone(); }, pending.isDone()), pending_(pending) {}
    T await_resume() const { return pending_.Get(); }

   private:
    Pending pending_;
  };

  template <typename F>
  static Routine Supervise(Pending result, F work) {
    try {
      co_await work(result);
    } catch (const std::exception&) {
      result.Fail(std::current_exception());
    }
  }

  static Routine Watch(Pending pending, std::function<void(std::optional<T>)> callback) {
    co_await WaitUntil([&pending] { return pending.isDone(); });
    callback(pending.state_->value);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qelmara
