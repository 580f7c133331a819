/*
 * Holds the world seed and the one stream that the simulation shares. Bind sets both, and World
 * throws until it has. Derive hashes the seed with a key into a separate stream, leaving the
 * shared one unmoved. A boundSeed of 0 means unbound.
 */
#include "core/random/game_rng.h"

#include <chrono>
#include <limits>
#include <random>

#include "base/diagnostics/errors.h"
#include "base/game_reset.h"

namespace qelmara {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;

int boundSeed = 0;
RngScope worldStream(0);
const ForgetWithGame forget([] {
  boundSeed = 0;
  worldStream = RngScope(0);
});

// Passing through 32 unsigned bits avoids sign extension: -1 becomes 0xFFFFFFFF, not 64 set bits.
std::uint64_t ZeroExtend(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

void GameRng::Bind(int worldSeed, std::uint64_t state) {
  // A seed of 0 would read as unbound, so it becomes 1 before MixSeed uses it.
  boundSeed = worldSeed == 0 ? 1 : worldSeed;
  worldStream = RngScope(state == 0 ? MixSeed(boundSeed) : state);
}

void GameRng::InitNew(int worldSeed) {
  if (worldSeed == 0) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(100);
    // The mask keeps the low 31 bits, so the seed is not negative.
    worldSeed = static_cast<int>(ticks & std::numeric_limits<int>::max());
  }
  Bind(worldSeed, 0);
}

int GameRng::CreateNewWorldSeed() {
  const auto milliseconds = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  const auto seed = static_cast<int>(std::random_device()() ^ milliseconds);
  // InitNew would replace a 0 with a clock seed.
  return seed == 0 || seed == std::numeric_limits<int>::min() ? 1 : seed;
}

GameRng::Captured GameRng::Capture() { return {boundSeed, World().State()}; }

bool GameRng::IsBound() { return boundSeed != 0; }

void GameRng::EnsureBound() {
  if (!IsBound())
    throw InvalidOperationError("GameRng 尚未 Bind。请确认 RngInitializer / GameRngManager.Load 已执行。");
}

RngScope& GameRng::World() {
  EnsureBound();
  return worldStream;
}

RngScope GameRng::Derive(RngChannel channel, int a, int b, int c) {
  EnsureBound();
  return RngScope(Hash(boundSeed, channel, a, b, c));
}

std::uint64_t GameRng::Hash(int worldSeed, RngChannel channel, int a, int b, int c) {
  std::uint64_t hash = SplitMix64(ZeroExtend(worldSeed) + kGoldenGamma);
  // Chained, so the order of the key's parts counts; changing it changes the derived streams.
  for (const int value : {static_cast<int>(channel), a, b, c}) hash = SplitMix64(hash ^ ZeroExtend(value));
  return hash == 0 ? 1 : hash;
}

std::uint64_t GameRng::MixSeed(int seed) { return SplitMix64(ZeroExtend(seed) ^ 0xA0761D6478BD642F); }

std::uint64_t GameRng::SplitMix64(std::uint64_t x) {
  x += kGoldenGamma;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EB;
  return x ^ (x >> 31);
}

}  // namespace qelmara
