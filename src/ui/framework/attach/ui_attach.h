#pragma once

#include <span>

#include "base/geometry.h"
#include "engine/node.h"

namespace qelmara {

// The points of a rectangle, row by row from its bottom left.
enum class UIAttachType {
  Left_Down,
  Middle_Down,
  Right_Down,
  Left_Middle,
  Middle_Middle,
  Right_Middle,
  Left_Up,
  Middle_Up,
  Right_Up,
  Screen_Center
};

// The popup's point, named first, goes onto the target's.
enum class UIAttachRegularType {
  Middle_Middle_2_Screen_Center,
  Left_Up_2_Left_Down,
  Left_Up_2_Right_Up,
  Right_Up_2_Right_Down,
  Middle_Up_2_Middle_Down,
  Left_Down_2_Left_Up,
  Right_Down_2_Right_Up,
  Middle_Down_2_Middle_Up,
  Left_Middle_2_Right_Middle,
  Right_Middle_2_Left_Middle,
};

// Places a popup against a screen rectangle by the first rule that keeps it on screen. If none does, it stays put.
class UIAttach {
 public:
  // Tries below, above, beside, and then the middle of the screen.
  static void Attach(engine::Node& popup, const Rect& target);
  static void Attach(engine::Node& popup, const Rect& target, std::span<const UIAttachRegularType> rules);
  static void Attach(engine::Node& popup, const Rect& target, UIAttachRegularType rule) {
    Attach(popup, target, std::span(&rule, 1));
  }
  // As Attach, but below or above by the place that covers the least of keepClear: against the target, or moved on
  // away from it to the nearest place that covers none of it; the first of equals. Among places that cover as much
  // of keepClear, the one that covers the least of keepOff, such as frames' borders and icons. Where no place is
  // clear, one that covers none of keepWhole, the words that the popup speaks of, wins: the nearest such place is
  // tried too.
  static void AttachClear(engine::Node& popup, const Rect& target, std::span<const Rect> keepClear,
                          std::span<const Rect> keepOff = {}, std::span<const Rect> keepWhole = {});

 private:
  static Vec2 GetScreenPoint(const Rect& rect, UIAttachType anchor);
};

}  // namespace qelmara
