#include "ui/framework/attach/ui_attach.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

bool UIAttach::ClearPlace::operator<(const ClearPlace& other) const {
  if (hiddenWhole != other.hiddenWhole) return hiddenWhole < other.hiddenWhole;
  if (hidden != other.hidden) return hidden < other.hidden;
  if (hiddenOff != other.hiddenOff) return hiddenOff < other.hiddenOff;
  if (roomy != other.roomy) return roomy;
  if (slid != other.slid) return slid < other.slid;
  return across < other.across;
}

std::optional<UIAttach::ClearPlace> UIAttach::FindClear(const engine::Node& popup, const Rect& target,
                                                        const ClearKeeps& keeps, bool across, float maxSlide,
                                                        bool beside, const std::optional<Rect>& along) {
  // How far a step moves a popup on from its side of the target, in screen pixels.
  constexpr float kSlideStep = 8;
  // The room kept between a popup and words beside it, so that it does not sit on their last line.
  constexpr float kClearance = 8;
  // How far a popup's frame reaches past its rectangle: words nearer than that lie under it.
  constexpr float kFrameReach = 4;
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
  const auto placedAt = [&](Vec2 position) {
    const Vec2 shift = position - popup.screenPosition();
    return Rect{popupRect.x + shift.x, popupRect.y + shift.y, popupRect.width, popupRect.height};
  };
  const Rect row = along.value_or(target);
  std::optional<ClearPlace> best;
  bool heldAboveOrBelow = false;
  for (const UIAttachRegularType rule : kDefaultAttachRegular) {
    // Beside the target it lies across the target's own row, and in the middle of the screen away from it: either
    // only when neither below nor above holds it, or beside where asked and that hides less.
    if (rule == Left_Middle_2_Right_Middle) {
      heldAboveOrBelow = best.has_value();
      if (heldAboveOrBelow && !beside) break;
    }
    if (rule == Middle_Middle_2_Screen_Center && heldAboveOrBelow) break;
    const auto [dynamicType, staticType] = kType2Regular[static_cast<int>(rule)];
    const Vec2 against =
        popup.screenPosition() + GetScreenPoint(target, staticType) - GetScreenPoint(popupRect, dynamicType);
    // Below or above, a popup whose place against the target hides words, or sits on them, moves on away from it,
    // down or up the screen, to the nearest place with room; the target stays clear all the way. Past words, it
    // moves on over frames and icons to the nearest place clear of them too, if there is one.
    const float direction = SlideDirection(rule);
    bool passedWhole = false;
    for (float slid = 0; slid <= maxSlide; slid += kSlideStep) {
      const Vec2 aligned = against + Vec2{0, direction * slid};
      // Further on only leaves the screen further.
      if (OutOfScreenCheck::IsUIRectOutOfScreen(popup, aligned)) break;
      std::vector<Vec2> positions = {aligned};
      if (across && direction != 0) {
        const Rect placed = placedAt(aligned);
        const auto addPast = [&](std::span<const Rect> kept) {
          for (const Rect& rect : kept) {
            if (covered(std::span(&rect, 1), placed, kClearance) == 0) continue;
            for (const float x : {rect.xMax() + kClearance, rect.x - kClearance - placed.width}) {
              if (x < row.xMax() && x + placed.width > row.x)
                positions.push_back({aligned.x + x - placed.x, aligned.y});
            }
          }
        };
        for (const std::span<const Rect> kept : {keeps.keepWhole, keeps.keepPressed, keeps.keepClear, keeps.keepOff})
          addPast(kept);
      }
      bool clearOfWholeHere = false;
      bool roomyHere = false;
      for (const Vec2 position : positions) {
        if (position != aligned && OutOfScreenCheck::IsUIRectOutOfScreen(popup, position)) continue;
        const Rect placed = placedAt(position);
        const bool roomy =
            covered(keeps.keepClear, placed, kClearance) == 0 && covered(keeps.keepPressed, placed, kClearance) == 0;
        const ClearPlace place{
            position,
            covered(keeps.keepWhole, placed, 0),
            covered(keeps.keepClear, placed, 0) + covered(keeps.keepPressed, placed, 0),
            covered(keeps.keepClear, placed, kFrameReach) == 0 && covered(keeps.keepWhole, placed, kFrameReach) == 0,
            covered(keeps.keepOff, placed, 0),
            roomy && covered(keeps.keepOff, placed, kClearance) == 0,
            slid,
            std::abs(position.x - aligned.x)};
        // Away from the target it must have room: one that only hides less, lying loose among other lines, reads worse
        // than one against what it speaks of, or just past it.
        const bool justPast = slid > 0 && !passedWhole && place.hiddenWhole == 0;
        // Beside, only where it hides less: a popup reads best above or below what it speaks of.
        const bool better =
            !best || (heldAboveOrBelow ? place.hiddenWhole < best->hiddenWhole ||
                                             (place.hiddenWhole == best->hiddenWhole && place.hidden < best->hidden)
                                       : place < *best);
        if ((slid == 0 || roomy || justPast) && better) best = place;
        roomyHere = roomyHere || place.roomy;
        clearOfWholeHere = clearOfWholeHere || place.hiddenWhole == 0;
      }
      passedWhole = passedWhole || clearOfWholeHere;
      if (direction == 0 || roomyHere) break;
    }
  }
  return best;
}

Vec2 UIAttach::GetScreenPoint(const Rect& rect, UIAttachType anchor) {
  if (anchor == Screen_Center) return {engine::Screen::kWidth / 2, engine::Screen::kHeight / 2};
  const auto column = static_cast<float>(static_cast<int>(anchor) % kPointsPerRow);
  const auto row = static_cast<float>(static_cast<int>(anchor) / kPointsPerRow);
  return {rect.x + rect.width * column / 2, rect.y + rect.height * row / 2};
}

}  // namespace qelmara
