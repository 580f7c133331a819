#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/diagnostics/errors.h"

namespace qelmara {

// Keeps released objects and hands them out again, oldest first. T is a handle: a smart or plain pointer.
template <typename T>
class ObjectPool {
 public:
  static constexpr int kDefaultMaxSize = 128;
  using Step = std::function<void(T&)>;

  explicit ObjectPool(std::function<T()> createFunc, Step resetAction = {}, int maxSize = kDefaultMaxSize)
      : createFunc_(std::move(createFunc)), resetAction_(std::move(resetAction)), maxSize_(maxSize) {
    if (!createFunc_) throw ArgumentError("createFunc");
    if (maxSize <= 0) throw ArgumentError("maxSize");
  }

  // Makes each object by its parameterless constructor.
  ObjectPool() requires std::is_default_constructible_v<typename T::element_type>
      : ObjectPool([] { return T(new typename T::element_type()); }) {}

  T Get() {
    if (idleObjects_.empty()) return createFunc_();
    T item = std::move(idleObjects_.front());
    idleObjects_.pop_front();
    if (initAction_) initAction_(item);
    return item;
  }

  // A full pool disposes of the item.
  void Release(T item) {
    if (!item) throw ArgumentError("item");
    if (std::ssize(idleObjects_) >= maxSize_) return Dispose(item);
    if (resetAction_) resetAction_(item);
    idleObjects_.push_back(std::move(item));
  }

  // Runs on an object that is used again, but not on a new one.
  void SetInitAction(Step action) { initAction_ = std::move(action); }
  // For handles that do not own their object.
  void SetDisposeAction(Step action) { disposeAction_ = std::move(action); }

 private:
  void Dispose(T& item) {
    if (disposeAction_) disposeAction_(item);
  }

  std::deque<T> idleObjects_;
  std::function<T()> createFunc_;
  Step initAction_;
  Step resetAction_;
  Step disposeAction_;
  int maxSize_;
};

}  // namespace qelmara
