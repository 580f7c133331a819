#pragma once

#include <span>
#include <vector>

#include "base/signal.h"
#include "engine/node.h"

namespace qelmara::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class PressStep { Click, Down, Up };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;

  bool isActive() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Digits and letters are their capital characters: KeyCode{'A'}.
enum class KeyCode : int {
  Space = ' ',
  BackQuote = '`',
  Escape = 0x1000000,
  Tab,
  Backtab,
  Backspace,
  Return,
  KeypadEnter,
  LeftArrow = 0x1000012,
  UpArrow,
  RightArrow,
  DownArrow,
  Shift = 0x1000020,
  Control,
  F1 = 0x1000030,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// The input of the current frame. The pointer is the mouse or the first finger; points are screen points.
class Input {
 public:
  static Vec2 pointerPosition();
  static bool pointerDown();  // Pressed in this frame.
  static bool pointerHeld();
  static bool pointerUp();    // Released in this frame.
  static float wheelSteps();  // Above 0 is away from the player; 0 while the pointer is over the interface.
  static std::span<const Touch> touches();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool isTyping();  // A text field has the keyboard.

  // Every node that catches touches at the point, the topmost first.
  static std::vector<Node*> RaycastAll(Vec2 screenPoint);
  static bool IsOverInterface(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }
  // The node that a tap at the point would press.
  static Node* PressTargetAt(Vec2 screenPoint);
  // Announces each press, release and click just before its node gets it.
  static Signal<Node&, PressStep>& onPressStep();
  // Ends the click and the drag of every press under way, as when a second finger turns it into a pinch.
  static void CancelPresses();
};

}  // namespace qelmara::engine
