#pragma once

#include "base/game_reset.h"

namespace qelmara {

// The base of a process-wide manager, made on first use.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Lives until the process ends, or in tests until a fresh game destroys it, the latest made first, since a manager
  // may use those made before it. Only the game's own thread asks for one.
  static T& Instance() {
    if (instance_ == nullptr) Make();
    return *instance_;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void Make() {
    T* const made = new T;
    instance_ = made;
    // Made as a T, so T's destructor is the right one, virtual or not. It may still ask for its instance.
    DestroyWithGame([made] {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
      delete made;
#pragma GCC diagnostic pop
      instance_ = nullptr;
    });
  }

  static inline T* instance_ = nullptr;
};

}  // namespace qelmara
