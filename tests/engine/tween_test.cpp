/*
 * Moves a single float with tweens and reads it after stepping the clock by hand. Every tween
 * starts from 10 and is linear, so the expected values can be worked out by hand.
 */
#include "engine/tween/tween.h"

#include "base/routines/frame_clock.h"
#include "support/ui/screen_test.h"

namespace qelmara::engine {
namespace {

class TweenTest : public ScreenTest {
 protected:
  Tween To(float end, float duration) {
    return Tween::To([this] { return Tween::Channels{value}; }, [this](const Tween::Channels& now) { value = now[0]; },
                     {end}, duration)
        .SetEase(Ease::Linear);
  }
  float After(float seconds) {
    // Exact in binary, so the values are too.
    constexpr float kStep = 0.25f;
    // Takes whole quarter seconds; any other length would be rounded up to the next one.
    for (; seconds > 0; seconds -= kStep) FrameClock::Step(kStep);
    return value;
  }

  float value = 10;
  int completions = 0;
  Action count = [this] { ++completions; };
};

TEST_F(TweenTest, DelayRelativeAndYoyo) {
  // Relative makes the target 14. At 1.5 s the tween is half way at 12; at 2.25 s it is a quarter
  // of the way back, at 13, and it ends at 10.
  const Tween tween = To(4, 1).SetRelative().SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(count);
  EXPECT_EQ(After(0.5f), 10);
  EXPECT_EQ(After(1), 12);
  EXPECT_EQ(After(0.75f), 13);
  EXPECT_EQ(After(5), 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBack) {
  // From swaps the ends: the value jumps to 0 and runs back to 10.
  To(0, 1).From();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(After(1), 10);
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteFinishesOnce) {
  To(20, 1).OnComplete(count).Kill();
  EXPECT_EQ(After(1), 10);
  Tween tween = To(20, 1).OnComplete(count);
  tween.Complete();
  // Kill(true) would complete a live tween, but this one is already finished, so the count stays
  // at 1.
  tween.Kill(true);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AStalledFrameIsAShortStepOfGameTimeButAFullOneOfRealTime) {
  Tween::DelayedCall(0.5f, count);
  To(20, 1).SetRealTime();
  FrameClock::Step(0.5f);
  // Half a second of real time is half the way from 10 to 20. Game time moved less, so the delayed
  // call is still due.
  EXPECT_EQ(value, 15);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndRepeatsItsCallbacks) {
  Tween::Sequence()
      .Append(Tween::DelayedCall(0, count))
      .Append(To(20, 1))
      .AppendInterval(1)
      .Append(To(0, 1))
      .SetLoops(2);
  EXPECT_EQ(After(1.5f), 20);
  EXPECT_EQ(After(1), 10);
  // A pass takes 3 s, so this is 0.5 s into the second one. It runs from 10 to 20 again, not from
  // the 0 where the first pass ended.
  EXPECT_FLOAT_EQ(After(1), 15);
  EXPECT_EQ(After(9), 0);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace qelmara::engine
