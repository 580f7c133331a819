#include "base/routines/frame_clock.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "base/routines/routine.h"

namespace qelmara {
namespace {

// After a stall, animations carry on from where they were instead of jumping to their end.
constexpr float kLongestGameStep = 1.0f / 3;

struct ClockState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double realTime = 0;
  std::int64_t frameCount = 0;
  Signal<> update;
  Signal<> lateUpdate;
};

// A fresh game leaves the old handlers behind: they may refer to what it forgot.
ClockState& State() {
  static ClockState* state = (OnForgetGame([] { state = new ClockState; }), new ClockState);
  return *state;
}

Action Guarded(Action handler) {
  return [handler = std::move(handler)] { RunGuarded("[FrameClock]", handler); };
}

}  // namespace

void FrameClock::Step(float realSeconds) {
  ClockState& state = State();
  state.unscaledDeltaTime = realSeconds;
  state.deltaTime = std::min(realSeconds, kLongestGameStep);
  state.realTime += state.unscaledDeltaTime;
  state.time += state.deltaTime;
  ++state.frameCount;

  state.update.Emit();
  ResumeRoutines();
  state.lateUpdate.Emit();
}

Subscription FrameClock::OnUpdate(Action handler) { return State().update.Connect(Guarded(std::move(handler))); }

Subscription FrameClock::OnLateUpdate(Action handler) {
  return State().lateUpdate.Connect(Guarded(std::move(handler)));
}

float FrameClock::deltaTime() { return State().deltaTime; }
float FrameClock::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double FrameClock::time() { return State().time; }
double FrameClock::realTime() { return State().realTime; }
std::int64_t FrameClock::frameCount() { return State().frameCount; }

}  // namespace qelmara
