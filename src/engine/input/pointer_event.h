#pragma once

#include "base/geometry.h"

namespace qelmara::engine {

// A press of the mouse or of one finger, from down to up. Points are screen points.
struct PointerEvent {
  static constexpr int kMouseId = -1;

  int pointerId = kMouseId;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Movement since the last event; for the wheel, its steps (y above 0 is away from the player).
  bool dragging = false;
  bool eligibleForClick = true;  // A handler may clear it.
};

}  // namespace qelmara::engine
