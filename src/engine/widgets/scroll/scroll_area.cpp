/*
 * Moves the content by one clamped offset, which dragging, the wheel, gliding and direct calls all
 * change through SetScrollOffset(). OnUpdate() measures the speed while a drag lasts and lets it
 * fade afterwards.
 */
#include "engine/widgets/scroll/scroll_area.h"

#include <algorithm>

#include "base/routines/frame_clock.h"
#include "engine/input/input.h"

namespace qelmara::engine {
namespace {

constexpr float kWheelStep = 160;
// A glide of 1000 per second is down to 50 a second later, whatever the frame rate.
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kSlowestGlide = 20;
constexpr float kSpeedSmoothing = 20;  // Per second.

}  // namespace

void ScrollArea::OnCreated() {
  content_ = GetNode("contentItem");
  SetTicking(true);
}

void ScrollArea::OnDisable() {
  dragging_ = false;
  StopMovement();
}

Vec2 ScrollArea::maxScrollOffset() const {
  const Vec2 extent = content_->size();
  const Vec2 scale = content_->scale();
  return {GetBool("horizontal") ? std::max(0.f, extent.x * scale.x - size().x) : 0,
          GetBool("vertical") ? std::max(0.f, extent.y * scale.y - size().y) : 0};
}

void ScrollArea::SetScrollOffset(Vec2 offset) {
  const Vec2 limit = maxScrollOffset();
  offset = {std::clamp(offset.x, 0.f, limit.x), std::clamp(offset.y, 0.f, limit.y)};
  // The exact offset is stored and only the drawn one is rounded, so a glide of 0.3 pixels a frame
  // still adds up. An unchanged offset notifies nobody.
  if (std::exchange(offset_, offset) == offset) return;
  // Whole pixels keep text sharp.
  Set("contentX", std::nearbyint(offset.x));
  Set("contentY", std::nearbyint(offset.y));
  OnOffsetChanged();
  Invoke(onScrolled_);
}

void ScrollArea::SetVerticalNormalizedPosition(float position) {
  RebuildLayout();
  StopMovement();
  // The offset runs downwards and the position upwards: with a limit of 600, 0.25 gives 450.
  SetScrollOffset({offset_.x, (1 - position) * maxScrollOffset().y});
}

void ScrollArea::SetHorizontalNormalizedPosition(float position) {
  RebuildLayout();
  StopMovement();
  SetScrollOffset({position * maxScrollOffset().x, offset_.y});
}

void ScrollArea::CenterOn(const Node& node) {
  RebuildLayout();
  StopMovement();
  // Local y grows upwards but the offset grows downwards, hence the flipped sign below.
  const Vec2 away = ScreenToLocal(node.screenRect().center()) - rect().center();
  SetScrollOffset(offset_ + Vec2{away.x, -away.y});
}

void ScrollArea::OnUpdate() {
  // Unscaled, so scrolling does not follow the game's time scale.
  const float seconds = FrameClock::unscaledDeltaTime();
  if (seconds <= 0) return;
  if (dragging_) {
    const Vec2 speed = (offset_ - offsetLastFrame_) / seconds;
    // At 60 frames a second this closes a third of the gap per frame. A finger held still
    // therefore drains the speed, and letting go then throws nothing.
    velocity_ += (speed - velocity_) * std::min(1.f, seconds * kSpeedSmoothing);
  } else {
    velocity_ = velocity_ * std::pow(kSpeedLeftAfterASecond, seconds);
    const bool caught = Input::pointerDown() && screenRect().Contains(Input::pointerPosition());
    if (caught || velocity_.length() < kSlowestGlide) StopMovement();
    // At rest this still follows content that has shrunk.
    SetScrollOffset(offset_ + velocity_ * seconds);
  }
  offsetLastFrame_ = offset_;
}

// A drag across its direction is left to an outer area, unless this one is the only one.
bool ScrollArea::HandlesDrag(const PointerEvent& event) const {
  if (!GetBool("interactive")) return false;
  const Vec2 travel = event.position - event.pressPosition;
  const Vec2 limit = maxScrollOffset();
  // The longer side of the travel picks the axis, and a tie counts as vertical. A sideways list in
  // a vertical page thus leaves a vertical drag to the page.
  if ((std::abs(travel.x) > std::abs(travel.y) ? limit.x : limit.y) > 0) return true;
  for (const Node* outer = parent(); outer != nullptr; outer = outer->parent()) {
    if (outer->HandlesDrag(event)) return false;
  }
  return limit != Vec2{};
}

void ScrollArea::OnBeginDrag(PointerEvent&) {
  dragging_ = true;
  StopMovement();
}

void ScrollArea::OnDrag(PointerEvent& event) {
  // OnDisable() clears the flag, so the rest of an interrupted drag is ignored.
  if (!dragging_) return;
  // Both ends are converted, so the movement is in the view's own units even when it is scaled.
  const Vec2 moved = ScreenToLocal(event.position) - ScreenToLocal(event.position - event.delta);
  SetScrollOffset(offset_ + Vec2{-moved.x, moved.y});
}

void ScrollArea::OnEndDrag(PointerEvent&) { dragging_ = false; }

bool ScrollArea::OnScroll(PointerEvent& event) {
  const Vec2 limit = maxScrollOffset();
  if (!GetBool("interactive") || limit == Vec2{}) return false;
  StopMovement();
  // Where only sideways scrolling is possible, an ordinary vertical wheel drives it too.
  const Vec2 steps = limit.y > 0 ? event.delta : Vec2{event.delta.x + event.delta.y, 0};
  SetScrollOffset(offset_ - steps * kWheelStep);
  return true;
}

}  // namespace qelmara::engine
