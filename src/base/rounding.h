#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qelmara {

constexpr int SaturateToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }

// Rounds towards zero. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Halves go to the even neighbour.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Unlike std::clamp it takes reversed bounds, which tables and saves can give: the lower bound is tested first.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
  if (value < low) return low;
  return value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// The share is clamped to [0, 1].
constexpr float Lerp(float from, float to, float share) { return from + (to - from) * Clamp01(share); }

constexpr float SmoothStep(float share) { return Clamp01(share) * Clamp01(share) * (3 - 2 * Clamp01(share)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

}  // namespace qelmara
