#pragma once

#include "base/game_reset.h"

namespace qelmara {

// The base of a process-wide manager, made on first use.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Never destroyed: managers refer to each other, so no order of destruction would be safe. A fresh game makes a new
  // one on its first use and leaves the old one behind. Only the game's own thread asks for one.
  static T& Instance() {
    if (instance_ == nullptr) Make();
    return *instance_;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void Make() {
    static const bool forgettable = (OnForgetGame([] { instance_ = nullptr; }), true);
    (void)forgettable;
    instance_ = new T;
  }

  static inline T* instance_ = nullptr;
};

}  // namespace qelmara
