#pragma once

#include <limits>
#include <optional>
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
  // What a place for a popup hides and how far it lies from where its rule puts it; the lesser place is
  // the better one.
  struct ClearPlace {
    Vec2 position;
    float hiddenWhole = 0;
    float hidden = 0;
    // Clear of words by the reach of its frame, so that it does not read as lying on them.
    bool spaced = false;
    float hiddenOff = 0;
    bool roomy = false;
    float slid = 0;
    float across = 0;
    bool operator<(const ClearPlace& other) const;
  };
  // keepClear: the words to leave in sight; keepPressed, as much: the buttons of the screens below; keepOff, less:
  // frames' borders and icons; keepWhole, more: the words the popup speaks of.
  struct ClearKeeps {
    std::span<const Rect> keepClear;
    std::span<const Rect> keepOff;
    std::span<const Rect> keepWhole;
    std::span<const Rect> keepPressed;
  };
  // As Attach, but below or above by the place that covers the least of what is kept: against the target, or moved on
  // away from it to the nearest place that covers none of the words, no further than maxSlide; the first of equals.
  // With across, each place may also move sideways past what it would cover, as long as it still lies along the
  // target, or along the wider rectangle given, as the card that holds it. Beside the target or in the middle of the
  // screen only when neither below nor above holds it; with beside, also beside it where that hides less than any place
  // below or above. Nothing when no place keeps it on the screen.
  static std::optional<ClearPlace> FindClear(const engine::Node& popup, const Rect& target, const ClearKeeps& keeps,
                                             bool across = false,
                                             float maxSlide = std::numeric_limits<float>::infinity(),
                                             bool beside = false, const std::optional<Rect>& along = std::nullopt);

 private:
  static Vec2 GetScreenPoint(const Rect& rect, UIAttachType anchor);
};

}  // namespace qelmara
