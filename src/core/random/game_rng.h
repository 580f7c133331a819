#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "core/random/rng_scope.h"

namespace qelmara {

// The purposes of derived streams.
enum class RngChannel {
  None = 0,
  游商出场 = 1,
  游商铜币货架 = 2,
  游商元宝货架 = 3,
  游商短缺物资 = 4,
  讨讨乐 = 5,
  开局血脉 = 10,
  族谱 = 11,
  市场地块色 = 20,
  流民到来 = 30,
  开局NPC流民户 = 31,
};

// The world's seeded stream, from which every decision of the simulation draws. Drawing before Bind throws.
class GameRng {
 public:
  struct Captured {
    int worldSeed;
    std::uint64_t state;
  };

  // A state of 0 is made from the seed.
  static void Bind(int worldSeed, std::uint64_t state);
  // A seed of 0 is taken from the clock.
  static void InitNew(int worldSeed);
  static int CreateNewWorldSeed();
  static Captured Capture();
  static bool IsBound();

  // A stream fixed by the world seed and the key, whatever the world stream has drawn.
  static RngScope Derive(RngChannel channel, int a, int b = 0, int c = 0);
  static std::uint64_t Hash(int worldSeed, RngChannel channel, int a, int b, int c);
  static std::uint64_t SplitMix64(std::uint64_t x);

  // The world stream itself, for rules that can draw from either it or a derived one.
  static RngScope& World();
  static RngScope& OrWorld(RngScope* scope) { return scope != nullptr ? *scope : World(); }

  static int Range(int minInclusive, int maxInclusive) { return World().Range(minInclusive, maxInclusive); }
  static int RangeExclusive(int minInclusive, int maxExclusive) { return World().Next(minInclusive, maxExclusive); }
  static float Range(float min, float max) { return World().Range(min, max); }
  static float Value() { return NextFloat01(); }
  static float NextFloat01() { return World().NextFloat01(); }

  static bool Chance(float probability01) {
    return probability01 > 0 && (probability01 >= 1 || World().Chance(probability01));
  }
  static bool ChancePermyriad(int permyriad) {
    return permyriad > 0 && (permyriad > 9999 || World().ChancePermyriad(permyriad));
  }
  static bool ChancePercent(int percent) { return percent > 0 && (percent > 99 || Range(1, 100) <= percent); }

  template <typename List>
  static auto Pick(const List& list) {
    return std::empty(list) ? std::decay_t<decltype(list[0])>{} : World().Pick(list);
  }

  template <typename List>
  static void Shuffle(List& list) {
    if (std::size(list) > 1) World().Shuffle(list);
  }

 private:
  static std::uint64_t MixSeed(int seed);
  static void EnsureBound();
};

}  // namespace qelmara
