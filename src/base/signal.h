#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qelmara {

using Action = std::function<void()>;

// Calls a callback that may be empty. It is copied first, because it may replace or destroy its own holder.
template <typename... Parameters, typename... Args>
void Invoke(std::function<void(Parameters...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Ends a subscription when it is destroyed or reset.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() { Invoke(std::exchange(cancel_, nullptr)); }
  // Lets the subscription last as long as its source.
  void Detach() { cancel_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  Action cancel_;
};

// A list of handlers, called in the order they were connected. Handlers may connect and disconnect while it runs.
template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Connect(Handler handler) {
    const auto slot = slots_->emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    return Subscription([list = std::weak_ptr(slots_), slot] {
      slot->connected = false;
      if (const auto alive = list.lock()) std::erase(*alive, slot);
    });
  }

  void Emit(Args... args) const {
    const auto snapshot = *slots_;
    for (const auto& slot : snapshot) {
      if (slot->connected) slot->handler(args...);
    }
  }

  bool empty() const { return slots_->empty(); }

 private:
  struct Slot {
    Handler handler;
    bool connected = true;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace qelmara
