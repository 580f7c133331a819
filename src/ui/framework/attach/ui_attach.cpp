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

void UIAttach::AttachClear(engine::Node& popup, const Rect& target, std::span<const Rect> keepClear) {
  engine::Node::RebuildLayout();
  const Rect popupRect = popup.screenRect();
  const auto covered = [&keepClear](const Rect& placed) {
    float area = 0;
    for (const Rect& kept : keepClear) {
      const float width = std::min(placed.xMax(), kept.xMax()) - std::max(placed.x, kept.x);
      const float height = std::min(placed.yMax(), kept.yMax()) - std::max(placed.y, kept.y);
      if (width > 0 && height > 0) area += width * height;
    }
    return area;
  };
  std::optional<Vec2> best;
  float bestCovered = 0;
  for (const UIAttachRegularType rule : kDefaultAttachRegular) {
    // Beside the target it lies across the target's own row, and in the middle of the screen away from it: either
    // only when neither below nor above holds it.
    if (rule == Left_Middle_2_Right_Middle && best) break;
    const auto [dynamicType, staticType] = kType2Regular[static_cast<int>(rule)];
    const Vec2 position =
        popup.screenPosition() + GetScreenPoint(target, staticType) - GetScreenPoint(popupRect, dynamicType);
    if (OutOfScreenCheck::IsUIRectOutOfScreen(popup, position)) continue;
    const Vec2 shift = position - popup.screenPosition();
    const float area = covered(Rect{popupRect.x + shift.x, popupRect.y + shift.y, popupRect.width, popupRect.height});
    if (!best || area < bestCovered) {
      best = position;
      bestCovered = area;
    }
  }
  if (best) popup.SetScreenPosition(*best);
}

Vec2 UIAttach::GetScreenPoint(const Rect& rect, UIAttachType anchor) {
  if (anchor == Screen_Center) return {engine::Screen::kWidth / 2, engine::Screen::kHeight / 2};
  const auto column = static_cast<float>(static_cast<int>(anchor) % kPointsPerRow);
  const auto row = static_cast<float>(static_cast<int>(anchor) / kPointsPerRow);
  return {rect.x + rect.width * column / 2, rect.y + rect.height * row / 2};
}

}  // namespace qelmara
