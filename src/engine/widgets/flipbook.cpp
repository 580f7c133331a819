/*
 * Turns elapsed game time, scaled by the speed, into the `frame` property at each update.
 */
#include "engine/widgets/flipbook.h"

#include <algorithm>

#include "base/routines/frame_clock.h"

namespace qelmara::engine {

void Flipbook::Restart() {
  time_ = 0;
  Set("frame", 0);
  SetTicking(true);
}

void Flipbook::OnEnable() {
  if (GetBool("playOnEnable")) Restart();
}

void Flipbook::OnUpdate() {
  time_ += FrameClock::deltaTime() * speed_;
  const int count = std::max(1, GetInt("frameCount"));
  const int frame = static_cast<int>(time_ * GetFloat("frameRate"));
  // With 4 frames, a running count of 9 shows frame 1 when looping and stays on frame 3 otherwise.
  Set("frame", GetBool("loop") ? frame % count : std::min(frame, count - 1));
}

}  // namespace qelmara::engine
