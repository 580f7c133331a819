#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "core/random/xor_shift64.h"

namespace qelmara {

// A random stream of its own. Chances of 0 and of certainty take no step.
class RngScope {
 public:
  explicit RngScope(std::uint64_t state) : rng_(state) {}

  std::uint64_t State() const { return rng_.State(); }

  std::uint64_t NextUInt64() { return rng_.NextUInt64(); }
  int Next(int minInclusive, int maxExclusive) { return rng_.Next(minInclusive, maxExclusive); }
  int Range(int minInclusive, int maxInclusive) { return rng_.RangeInclusive(minInclusive, maxInclusive); }
  float Range(float min, float max) { return rng_.Range(min, max); }
  float NextFloat01() { return rng_.NextFloat01(); }

  bool Chance(float probability01) {
    return probability01 > 0 && (probability01 >= 1 || NextFloat01() < probability01);
  }
  bool ChancePermyriad(int permyriad) { return permyriad > 0 && (permyriad > 9999 || Next(0, 10000) < permyriad); }

  // A copy of one element. An empty list gives a default value (null, 0) and takes no step.
  template <typename List>
  auto Pick(const List& list) {
    using Element = std::decay_t<decltype(list[0])>;
    return std::empty(list) ? Element{} : Element(list[Next(0, static_cast<int>(std::size(list)))]);
  }

  template <typename List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      const int other = Next(0, i + 1);
      if (other != i) std::swap(list[i], list[other]);
    }
  }

 private:
  XorShift64 rng_;
};

}  // namespace qelmara
