#pragma once

namespace qelmara {

// The base of a process-wide manager, made on first use.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Never destroyed: managers refer to each other, so no order of destruction would be safe.
  static T& Instance() {
    static T* const instance = new T;
    return *instance;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace qelmara
