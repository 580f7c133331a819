#include <gtest/gtest.h>

#include "platform/ads/ad_timeout_clock.h"

namespace qelmara {
namespace {

// The game tells the clock each frame whether it is in the background, and that moves it on.
TEST(AdTimeoutClock, CountsOnlyWhileInFrontAndTellsWhetherSuspendingChangedAnything) {
  AdTimeoutClock clock;
  clock.SetSuspended(false, 10, 1);
  clock.SetSuspended(false, 12, 2);
  EXPECT_EQ(clock.Time(), 2);

  EXPECT_FALSE(clock.SetSuspended(false, 13, 3));
  EXPECT_TRUE(clock.SetSuspended(true, 14, 4));
  EXPECT_FALSE(clock.SetSuspended(true, 20, 5));
  EXPECT_EQ(clock.Time(), 4);

  // Neither the first second after the return nor the frame after it counts.
  EXPECT_TRUE(clock.SetSuspended(false, 30, 6));
  EXPECT_FALSE(clock.CanCheckTimeouts());
  clock.SetSuspended(false, 30.5, 7);
  EXPECT_FALSE(clock.CanCheckTimeouts());
  clock.SetSuspended(false, 32, 8);
  EXPECT_TRUE(clock.CanCheckTimeouts());
  EXPECT_EQ(clock.Time(), 5);
}

}  // namespace
}  // namespace qelmara
