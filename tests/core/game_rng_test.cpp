/*
 * Pins the exact numbers that the random streams give for known seeds, and which calls move the
 * world stream. That stream is shared by all GameRng calls, so a test reseeds it before it
 * compares draws. Saving and loading must keep its position, not only its seed.
 */
#include "core/random/game_rng.h"

#include <gmock/gmock.h>

#include "base/diagnostics/errors.h"
#include "core/random/game_rng_manager.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

TEST(GameRng, KnownVectors) {
  // A xorshift state of zero would stay zero for ever, so a zero seed has to be replaced inside.
  EXPECT_EQ(XorShift64(0).NextUInt64(), 0xDC1B77AE0BF34DADu);
  // The world stream's first state for the seed 12345, which the draws below start from.
  XorShift64 raw(0x7D0AD59B71F7F755u);
  for (const std::uint64_t value : {0xB65340D41FF56DFBu, 0x7EAC9EF1D4EE99E0u, 0x6EE1FE9EA67B3CD3u}) {
    EXPECT_EQ(raw.NextUInt64(), value);
  }
  GameRng::InitNew(12345);
  for (const int value : {88, 65, 88, 35, 15}) EXPECT_EQ(GameRng::Range(1, 100), value);
  EXPECT_EQ(GameRng::Derive(RngChannel::游商出场, 3).State(), 0xEA7F44283E6FA3E8u);
  GameRng::InitNew(12345);
  for (const int value : {1387, 6464, 2787, 8234, 9414}) EXPECT_EQ(GameRng::RangeExclusive(0, 10000), value);
  // Reseeding starts the same raw stream again. A float is the raw value as a fraction of 2^64:
  // 0xB65340D41FF56DFB gives about 0.7122.
  GameRng::InitNew(12345);
  for (const double value : {0.7122077941894531, 0.4948214292526245, 0.43313586711883545}) {
    EXPECT_EQ(GameRng::NextFloat01(), value);
  }
  GameRng::Bind(0, 0);
  EXPECT_EQ(GameRng::Capture().state, 0x63A183183ED6D2E0u);
}

TEST(GameRng, OnlyRealDrawsMoveTheStream) {
  // No stream is set up yet, so the call throws; once there is one, the same reversed range
  // returns its first bound.
  EXPECT_THROW(GameRng::Range(7, 3), InvalidOperationError);
  GameRng::InitNew(1);
  const auto before = GameRng::Capture().state;
  EXPECT_EQ(GameRng::Range(7, 3), 7);
  EXPECT_FALSE(GameRng::ChancePermyriad(0));
  EXPECT_TRUE(GameRng::ChancePercent(100));
  EXPECT_EQ(GameRng::Pick(std::vector<int*>{}), nullptr);
  EXPECT_EQ(GameRng::Capture().state, before);
  // A range of one value still takes a draw, unlike the reversed range, the certain chances and
  // the empty list above.
  EXPECT_EQ(GameRng::Range(4, 4), 4);
  EXPECT_NE(GameRng::Capture().state, before);
}

TEST(GameRng, ContinuesAfterALoadAndSeedsASaveThatHasNoStream) {
  msg::GameMainData data;
  GameRngManager::Instance().Load(data);
  EXPECT_NE(data.rng_module().world_seed(), 0);
  // Moves the stream off its start, so that a load which only reseeds would give another number
  // than the one drawn after the save.
  GameRng::Value();
  GameRngManager::Instance().Save(data);
  const std::uint64_t next = GameRng::World().NextUInt64();
  GameRngManager::Instance().Load(data);
  EXPECT_EQ(GameRng::World().NextUInt64(), next);
}

}  // namespace
}  // namespace qelmara
