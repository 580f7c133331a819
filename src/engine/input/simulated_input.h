#pragma once

#include <string_view>

#include "engine/input/input.h"

namespace qelmara::engine {

// Input made by code. It enters where the player's does and takes effect in the next frame.
class SimulatedInput {
 public:
  static void Mouse(TouchPhase phase, Vec2 screenPoint);
  static void Finger(int fingerId, TouchPhase phase, Vec2 screenPoint);
  static void Wheel(Vec2 screenPoint, float steps);
  static void Key(KeyCode key, bool pressed);
  // What an input method does: shows text that is still being composed, or commits it.
  static void ComposeText(std::string_view text);
  static void CommitText(std::string_view text);
};

}  // namespace qelmara::engine
