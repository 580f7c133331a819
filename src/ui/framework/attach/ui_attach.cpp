#include "ui/framework/attach/ui_attach.h"

#include <algorithm>
#include <optional>

#include "engine/screen.h"
#include "ui/framework/attach/out_of_screen_check.h"

namespace qelmara {
namespace {

using enum UIAttachType;
using enum UIAttachRegularType;

struct UIAttachRegular {
  UIAttachType dynamicType;
  UIAttachType staticType;
};

// In the order of UIAttachRegularType.
constexpr UIAttachRegular kType2Regular[] = {
    {Middle_Middle, Screen_Center}, {Left_Up, Left_Down},        {Left_Up, Right_Up},    {Right_Up, Right_Down},
    {Middle_Up, Middle_Down},       {Left_Down, Left_Up},        {Right_Down, Right_Up}, {Middle_Down, Middle_Up},
    {Left_Middle, Right_Middle},    {Right_Middle, Left_Middle},
};

constexpr UIAttachRegularType kDefaultAttachRegular[] = {
    Left_Up_2_Left_Down,        Right_Up_2_Right_Down,      Middle_Up_2_Middle_Down,
    Left_Down_2_Left_Up,        Right_Down_2_Right_Up,      Middle_Down_2_Middle_Up,
    Left_Middle_2_Right_Middle, Right_Middle_2_Left_Middle, Middle_Middle_2_Screen_Center,
};

constexpr int kPointsPerRow = 3;

// Down the screen for a rule that puts the popup below its target, up for one that puts it above, else none.
float SlideDirection(UIAttachRegularType rule) {
  switch (rule) {
    case Left_Up_2_Left_Down:
    case Right_Up_2_Right_Down:
    case Middle_Up_2_Middle_Down:
      return -1;
    case Left_Down_2_Left_Up:
    case Right_Down_2_Right_Up:
    case Middle_Down_2_Middle_Up:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void UIAttach::Attach(engine::Node& popup, const Rect& target) { Attach(popup, target, kDefaultAttachRegular); }

void UIAttach::Attach(engine::Node& popup, const Rect& target, std::span<const UIAttachRegularType> rules) {
  engine::Node::RebuildLayout();
  const Rect popupRect = popup.screenRect();
  for (const UIAttachRegularType rule : rules) {
    const auto [dynamicType, staticType] = kType2Regular[static_cast<int>(rule)];
    const Vec2 position =
        popup.screenPosition() + GetScreenPoint(target, staticType) - GetScreenPoint(popupRect, dynamicType);
    if (!OutOfScreenCheck::IsUIRectOutOfScreen(popup, position)) return popup.SetScreenPosition(position);
  }
}

void UIAttach::AttachClear(engine::Node& popup, const Rect& target, std::span<const Rect> keepClear,
                           std::span<const Rect> keepOff, std::span<const Rect> keepWhole) {
  // How far a step moves a popup on from its side of the target, in screen pixels.
  constexpr float kSlideStep = 8;
  // The room kept between a popup and words beside it, so that it does not sit on their last line.
  constexpr float kClearance = 8;
  engine::Node::RebuildLayout();
  const Rect popupRect = popup.screenRect();
  const auto covered = [](std::span<const Rect> kept, const Rect& placed, float margin) {
    float area = 0;
    for (const Rect& rect : kept) {
      const float width = std::min(placed.xMax() + margin, rect.xMax()) - std::max(placed.x - margin, rect.x);
      const float height = std::min(placed.yMax() + margin, rect.yMax()) - std::max(placed.y - margin, rect.y);
      if (width > 0 && height > 0) area += width * height;
    }
    return area;
  };
  // What a place hides, whether it keeps its room from the words beside it, and how far it lies from the target.
  struct Place {
    Vec2 position;
    float hiddenWhole;
    float hidden;
    float hiddenOff;
    bool roomy;
    float slid;
    bool operator<(const Place& other) const {
      if (hiddenWhole != other.hiddenWhole) return hiddenWhole < other.hiddenWhole;
      if (hidden != other.hidden) return hidden < other.hidden;
      if (hiddenOff != other.hiddenOff) return hiddenOff < other.hiddenOff;
      if (roomy != other.roomy) return roomy;
      return slid < other.slid;
    }
  };
  std::optional<Place> best;
  for (const UIAttachRegularType rule : kDefaultAttachRegular) {
    // Beside the target it lies across the target's own row, and in the middle of the screen away from it: either
    // only when neither below nor above holds it.
    if (rule == Left_Middle_2_Right_Middle && best) break;
    const auto [dynamicType, staticType] = kType2Regular[static_cast<int>(rule)];
    const Vec2 against =
        popup.screenPosition() + GetScreenPoint(target, staticType) - GetScreenPoint(popupRect, dynamicType);
    // Below or above, a popup whose place against the target hides words, or sits on them, moves on away from it,
    // down or up the screen, to the nearest place with room; the target stays clear all the way. Past words, it
    // moves on over frames and icons to the nearest place clear of them too, if there is one.
    const float direction = SlideDirection(rule);
    bool passedWhole = false;
    for (float slid = 0;; slid += kSlideStep) {
      const Vec2 position = against + Vec2{0, direction * slid};
      // Further on only leaves the screen further.
      if (OutOfScreenCheck::IsUIRectOutOfScreen(popup, position)) break;
      const Vec2 shift = position - popup.screenPosition();
      const Rect placed{popupRect.x + shift.x, popupRect.y + shift.y, popupRect.width, popupRect.height};
      const bool roomy = covered(keepClear, placed, kClearance) == 0;
      const Place place{position,
                        covered(keepWhole, placed, 0),
                        covered(keepClear, placed, 0),
                        covered(keepOff, placed, 0),
                        roomy && covered(keepOff, placed, kClearance) == 0,
                        slid};
      // Away from the target it must have room: one that only hides less, lying loose among other lines, reads worse
      // than one against what it speaks of, or just past it.
      if (slid == 0) passedWhole = place.hiddenWhole == 0;
      const bool justPast = !passedWhole && place.hiddenWhole == 0;
      passedWhole = passedWhole || justPast;
      if ((slid == 0 || roomy || justPast) && (!best || place < *best)) best = place;
      if (direction == 0 || place.roomy) break;
    }
  }
  if (best) popup.SetScreenPosition(best->position);
}

Vec2 UIAttach::GetScreenPoint(const Rect& rect, UIAttachType anchor) {
  if (anchor == Screen_Center) return {engine::Screen::kWidth / 2, engine::Screen::kHeight / 2};
  const auto column = static_cast<float>(static_cast<int>(anchor) % kPointsPerRow);
  const auto row = static_cast<float>(static_cast<int>(anchor) / kPointsPerRow);
  return {rect.x + rect.width * column / 2, rect.y + rect.height * row / 2};
}

}  // namespace qelmara
