/*
 * Steps the frame clock by hand and watches timers through counters and traces: repeats, game time
 * against real time, waits that time out and callbacks that throw.
 */
#include "core/timers/timer_engine.h"

#include <gmock/gmock.h>

#include "base/routines/frame_clock.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) FrameClock::Step(0.25f);
}

TEST(Timers, ARepeatFiresOnceAFrameAtMostAndThenLeaves) {
  int fired = 0;
  const std::weak_ptr<Timer> timer = TimerEngine::Repeat(
      0.01f, [&] { ++fired; }, 3);
  // The interval fits 25 times into each step of 0.25 s, yet two frames give two calls.
  StepFrames(2);
  EXPECT_EQ(fired, 2);
  StepFrames(5);
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(timer.expired());
}

TEST(Timers, AStalledFrameIsAShortStepOfGameTimeAndStillOneFrame) {
  std::string trace;
  TimerEngine::Delay(0.5f, [&] { trace += "game "; });
  TimerEngine::Delay(
      0.5f, [&] { trace += "real "; }, true);
  TimerEngine::Repeat(0, {}, 2)->OnComplete([&] { trace += "frames "; });
  // Only the real-time timer gets the full second. The repeat with no interval counts frames, so
  // it needs two of them however long they are.
  FrameClock::Step(1);
  EXPECT_EQ(trace, "real ");
  FrameClock::Step(1);
  EXPECT_EQ(trace, "real game frames ");
}

TEST(Timers, AWaitTimesOutWithoutALastLook) {
  int looks = 0;
  bool timedOut = false;
  // The looks come at 0.25, 0.5 and 0.75 s. At 1 s the timeout goes first, or a fourth look would
  // have succeeded.
  TimerExtensions::WaitUntil([&] { return ++looks > 3; }, {}, 0.25f, 1, [&] { timedOut = true; });
  StepFrames(9);
  EXPECT_TRUE(timedOut);
  EXPECT_EQ(looks, 3);
}

TEST(Timers, OneThatThrowsIsStoppedAndStarvesNobody) {
  const LogCapture log;
  bool fired = false;
  TimerExtensions::Countdown(9, [](float) { throw std::runtime_error("broken"); });
  TimerEngine::Repeat(0.25f, [] { throw std::runtime_error("broken loop"); });
  TimerEngine::Delay(0.5f, [&] { fired = true; });
  StepFrames(3);
  EXPECT_TRUE(fired);
  // Three frames leave one error for each throwing timer, so neither was called again.
  EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace qelmara
