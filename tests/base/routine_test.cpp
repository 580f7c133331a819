#include "base/routine.h"

#include <gmock/gmock.h>

#include "base/frame_clock.h"
#include "base/scope_exit.h"
#include "support/log_capture.h"

namespace qelmara {
namespace {

Routine Inner(std::string* trace, bool fails) {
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
  FrameClock::SetTimeScale(0);
  FrameClock::Step(0.3f);
  EXPECT_EQ(trace, "a");
  FrameClock::SetTimeScale(1);
  FrameClock::Step(0.3f);
  EXPECT_EQ(trace, "abxc");
  EXPECT_FALSE(handle.isRunning());
}

TEST(Routine, StoppingUnwindsNestedRoutines) {
  std::string trace;
  RoutineScope scope;
  scope.Start(Outer(&trace));
  scope.StopAll();
  FrameClock::Step(0.3f);
  EXPECT_EQ(trace, "ax");
}

TEST(Routine, CanStopItself) {
  RoutineScope scope;
  int steps = 0;
  scope.Start(RoutineOf([&]() -> Routine {
    for (;; ++steps) {
      scope.StopAll();
      co_await NextFrame();
    }
  }));
  FrameClock::Step();
  EXPECT_EQ(steps, 0);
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
