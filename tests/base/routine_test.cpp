/*
 * Runs coroutines by stepping the frame clock by hand and reads the order of their work from
 * letters added to a shared trace. One routine awaits another, so a normal end, a stop and a
 * failure each leave their own trace. No time passes between steps, so a wait ends only inside a
 * call to Step.
 */
#include "base/routines/routine.h"

#include <gmock/gmock.h>

#include "base/routines/frame_clock.h"
#include "base/scope_exit.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

Routine Inner(std::string* trace, bool fails) {
  // The guard adds its "x" however the routine ends, so the trace also shows when the locals of a
  // stopped or failed routine are destroyed.
  const ScopeExit cleanUp([trace] { *trace += "x"; });
  *trace += "a";
  co_await WaitSeconds(0.25f);
  if (fails) throw std::runtime_error("broken");
  *trace += "b";
}

Routine Outer(std::string* trace, bool fails = false) {
  co_await Inner(trace, fails);
  *trace += "c";
}

TEST(Routine, StartsAtOnceAndFollowsGameTime) {
  std::string trace;
  const RoutineHandle handle = StartRoutine(Outer(&trace));
  EXPECT_EQ(trace, "a");
  FrameClock::Step(0.2f);
  EXPECT_EQ(trace, "a");
  // The steps add up to 0.3 s, past the 0.25 s wait. Inner then adds "b", its guard adds "x", and
  // Outer goes on to "c" within the same step.
  FrameClock::Step(0.1f);
  EXPECT_EQ(trace, "abxc");
  EXPECT_FALSE(handle.isRunning());
}

Routine Mark(std::string* trace, bool realTime) {
  co_await (realTime ? WaitRealSeconds(0.5f) : WaitSeconds(0.5f));
  *trace += realTime ? "real " : "game ";
}

TEST(Routine, AStalledFrameIsAShortStepOfGameTime) {
  std::string trace;
  StartRoutine(Mark(&trace, false));
  StartRoutine(Mark(&trace, true));
  // Real time takes the whole second, but game time moves by less than the 0.5 s waited for. The
  // 0.2 s step below makes up the rest.
  FrameClock::Step(1);
  EXPECT_EQ(trace, "real ");
  FrameClock::Step(0.2f);
  EXPECT_EQ(trace, "real game ");
}

TEST(Routine, StoppingUnwindsNestedRoutines) {
  std::string trace;
  RoutineHandle handle = StartRoutine(Outer(&trace));
  handle.Stop();
  FrameClock::Step(0.3f);
  EXPECT_EQ(trace, "ax");
}

TEST(Routine, CanStopItself) {
  RoutineHandle handle;
  int steps = 0;
  handle = StartRoutine(RoutineOf([&]() -> Routine {
    for (;; ++steps) {
      co_await NextFrame();
      // Stop does not cut off the code that is running: the loop still counts one step, and the
      // routine ends at its next co_await.
      handle.Stop();
    }
  }));
  FrameClock::Step();
  FrameClock::Step();
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle.isRunning());
}

TEST(Routine, AFailureEndsItsCallersAndIsLogged) {
  const LogCapture log;
  std::string trace;
  StartRoutine(Outer(&trace, true));
  FrameClock::Step(0.3f);
  EXPECT_EQ(trace, "ax");
  EXPECT_TRUE(log.Has("broken"));
}

}  // namespace
}  // namespace qelmara
