/*
 * Measures how far two fingers have moved apart since the previous sample, in screen pixels. It
 * has to be sampled regularly, because each result compares the current reading with the one
 * before.
 */
#include "ui/map/camera/pinch_gesture.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/input/input.h"

namespace qelmara {

float PinchGesture::Sample(bool blocked) {
  std::vector<engine::Touch> touches;
  std::ranges::copy_if(engine::Input::touches(), std::back_inserter(touches), &engine::Touch::isActive);
  // Emptied first, so that a sample without two usable fingers breaks the chain.
  const std::optional<Reading> before = std::exchange(last_, std::nullopt);
  if (blocked || waitForRelease_) {
    // After a block, fingers still down are ignored until a sample finds none.
    waitForRelease_ = !touches.empty();
    return 0;
  }
  if (touches.size() != 2) return 0;

  const engine::Touch& first = touches[0];
  const engine::Touch& second = touches[1];
  const auto isEither = [&](engine::TouchPhase phase) { return first.phase == phase || second.phase == phase; };
  // The ids are sorted, so the order of the touches does not matter.
  last_ = Reading{std::minmax(first.fingerId, second.fingerId), (first.position - second.position).length()};
  const bool goesOn = before && before->fingers == last_->fingers && !isEither(engine::TouchPhase::Began);
  // From 300 to 340 pixels the result is 40; a new pair of fingers gives 0.
  return goesOn && isEither(engine::TouchPhase::Moved) ? last_->distance - before->distance : 0;
}

}  // namespace qelmara
