#pragma once

#include <cstdint>

namespace qelmara {

// The generator behind every seeded stream. Saves depend on its exact steps.
class XorShift64 {
 public:
  static constexpr std::uint64_t DefaultState = 0x9E3779B97F4A7C15;

  explicit XorShift64(std::uint64_t state = DefaultState) : state_(state == 0 ? DefaultState : state) {}

  std::uint64_t State() const { return state_; }

  std::uint64_t NextUInt64() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }

  // An empty range gives its lower bound and takes no step; a range of one value takes a step.
  int Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto low = static_cast<std::uint32_t>(minInclusive);
    const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - low;
    return static_cast<int>(low + static_cast<std::uint32_t>(NextUInt64() % span));
  }

  int RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    return Next(minInclusive, static_cast<int>(static_cast<std::uint32_t>(maxInclusive) + 1));
  }

  float Range(float min, float max) { return max > min ? (max - min) * NextFloat01() + min : min; }
  float NextFloat01() { return static_cast<float>(NextUInt64() >> 40) * 0x1p-24f; }

 private:
  std::uint64_t state_;
};

}  // namespace qelmara
