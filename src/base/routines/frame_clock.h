#pragma once

#include <cstdint>

#include "base/signal.h"

namespace qelmara {

// The game's own time. The window steps it once a frame; tests step it without waiting.
class FrameClock {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  // One frame: the update handlers, then the routines, then the late handlers.
  static void Step(float realSeconds = kFrameSeconds);

  // A handler that throws is logged, and the frame goes on.
  static Subscription OnUpdate(Action handler);
  static Subscription OnLateUpdate(Action handler);

  // Game time skips what a stalled frame took beyond a short step; real time does not.
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double realTime();
  static std::int64_t frameCount();
};

}  // namespace qelmara
