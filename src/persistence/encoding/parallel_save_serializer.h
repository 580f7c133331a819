#pragma once

#include <optional>
#include <string>

#include "messages/fwd.h"

namespace qelmara {

// Encodes a save root with several threads, each writing its own slice of the role list into one
// buffer. The bytes are those of the ordinary encoding.
class ParallelSaveSerializer {
 public:
  static constexpr int MinimumRoles = 2048;
  static constexpr int MaximumRoles = 524288;

  // What the number of workers depends on.
  struct Device {
    int processors = 1;
    int memoryMegabytes = 0;
    bool mobile = false;
  };

  // Nothing when the world or the device is too small to gain, or when anything fails: the caller
  // then encodes in the ordinary way.
  static std::optional<std::string> TrySerialize(const msg::GameMainData& main, const Device& device = ThisDevice());
  // The workers that the device gives a save of so many roles: 1, 2 or 4.
  static int WorkersFor(int roleCount, const Device& device = ThisDevice());

 private:
  // Throws on any inconsistency.
  static std::string Serialize(const msg::GameMainData& main, int workerCount);
  static Device ThisDevice();
};

}  // namespace qelmara
