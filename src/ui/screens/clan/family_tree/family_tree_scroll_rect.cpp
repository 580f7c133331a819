/*
 * Turns touches, drag events and wheel steps into scrolling and zooming of the content. The drag,
 * wheel and click-query entry points first run SynchronizeInput, which reads the touches once a
 * frame and settles whether a plain drag, a two-finger gesture or a wait for release is in force.
 * Plain drags go on to the base class, while pinches and the wheel end in ZoomAbout, which scales
 * through the callback given to Configure and then corrects the scroll offset. A change of focus,
 * pause or enabled state goes through ResetGesture, so no half-finished gesture outlives it.
 */
#include "ui/screens/clan/family_tree/family_tree_scroll_rect.h"

#include <algorithm>

#include "base/routines/frame_clock.h"

namespace qelmara {

using engine::Input;
using engine::PointerEvent;
using engine::Touch;
using engine::TouchPhase;

// The callback must have scaled the content by the time it returns, because ZoomAbout measures the
// result straight afterwards. Until one is set, CanInteract() stays false.
void FamilyTreeScrollRect::Configure(float minimumScale, float maximumScale, std::function<void(float)> scaleCallback) {
  minScale_ = minimumScale;
  maxScale_ = maximumScale;
  applyScale_ = std::move(scaleCallback);
  ResetGesture();
}

void FamilyTreeScrollRect::SetInteractionEnabled(bool value) {
  interactionEnabled_ = value;
  ResetGesture();
}

void FamilyTreeScrollRect::SetApplicationFocused(bool value) {
  applicationFocused_ = value;
  ResetGesture();
}

void FamilyTreeScrollRect::SetApplicationPaused(bool value) {
  applicationPaused_ = value;
  ResetGesture();
}

bool FamilyTreeScrollRect::SuppressNodeClicks() {
  SynchronizeInput();
  // A gesture that finishes in frame 120 leaves blockedClickFrame_ at 120, so a click handled
  // later in that frame is still refused and one in frame 121 passes.
  return !CanInteract() || waitForRelease_ || gestureSequence_ || blockedClickFrame_ >= FrameClock::frameCount();
}

bool FamilyTreeScrollRect::CanInteract() const {
  return applyScale_ != nullptr && interactionEnabled_ && applicationFocused_ && !applicationPaused_ &&
         activeInHierarchy();
}

void FamilyTreeScrollRect::ResetGesture() {
  EndBaseDrag();
  FinishTouchSequence();
  // Must follow FinishTouchSequence, which clears this flag. Fingers still down now are ignored
  // until they have all lifted.
  waitForRelease_ = HasActiveTouches();
  blockedClickFrame_ = FrameClock::frameCount();
  inputFrame_ = -1;  // So that the next pass runs even within this frame.
}

void FamilyTreeScrollRect::SetContentSize(Vec2 size) {
  Set("contentWidth", size.x);
  Set("contentHeight", size.y);
}

void FamilyTreeScrollRect::OnEnable() {
  ScrollArea::OnEnable();
  ResetGesture();
}

void FamilyTreeScrollRect::OnDisable() {
  ResetGesture();
  ScrollArea::OnDisable();
}

void FamilyTreeScrollRect::OnUpdate() {
  ScrollArea::OnUpdate();
  SynchronizeInput();
}

bool FamilyTreeScrollRect::HasActiveTouches() { return std::ranges::any_of(Input::touches(), &Touch::isActive); }

// A single pointer drags as in any scroll area; within a gesture only the input pass moves the tree.
bool FamilyTreeScrollRect::CanDrag() const { return CanInteract() && !waitForRelease_ && !gestureSequence_; }

bool FamilyTreeScrollRect::HandlesDrag(const PointerEvent& event) const {
  return CanDrag() && ScrollArea::HandlesDrag(event);
}

void FamilyTreeScrollRect::OnBeginDrag(PointerEvent& event) {
  SynchronizeInput();
  if (!CanDrag()) return;
  baseDragging_ = true;
  ScrollArea::OnBeginDrag(event);
}

void FamilyTreeScrollRect::OnDrag(PointerEvent& event) {
  SynchronizeInput();
  if (!baseDragging_ || !CanDrag()) return;
  ScrollArea::OnDrag(event);
}

void FamilyTreeScrollRect::OnEndDrag(PointerEvent& event) {
  SynchronizeInput();
  if (!baseDragging_) return;
  baseDragging_ = false;
  ScrollArea::OnEndDrag(event);
}

bool FamilyTreeScrollRect::OnScroll(PointerEvent& event) {
  SynchronizeInput();
  if (!CanDrag()) return true;
  // As on the estate map: rolling away from the player shows more.
  const float scale = std::clamp(content().scale().x - event.delta.y * WheelZoomStep, minScale_, maxScale_);
  // The same point before and after keeps what lies under the pointer in place. At scale 1, a
  // delta.y of 2 gives 0.8 before clamping.
  ZoomAbout(event.position, event.position, scale);
  return true;
}

// Once a frame, whoever asks first.
void FamilyTreeScrollRect::SynchronizeInput() {
  const std::int64_t frame = FrameClock::frameCount();
  if (inputFrame_ == frame) return;
  inputFrame_ = frame;

  const std::span<const Touch> touches = Input::touches();
  const bool anyActive = HasActiveTouches();
  if (!CanInteract()) {
    // A finger that was down while the tree could not respond must not start acting halfway
    // through its press once it can.
    if (anyActive) waitForRelease_ = true;
    return;
  }
  if (touches.empty()) {
    if (gestureSequence_ || waitForRelease_) blockedClickFrame_ = frame;
    return FinishTouchSequence();
  }
  if (waitForRelease_) {
    blockedClickFrame_ = frame;
    if (!anyActive) FinishTouchSequence();
    return;
  }

  RemoveMissingFingers();
  int eligible = 0;
  bool cancelled = false;
  activeTouchCount_ = 0;
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) {
      // A finger id may come back for a new press; where this press lands decides anew, and the id
      // is not listed twice.
      Forget(touch.fingerId);
      if (StartsInViewport(touch.position)) eligibleFingers_.push_back(touch.fingerId);
    }
    if (IsEligible(touch.fingerId)) {
      if (touch.phase == TouchPhase::Canceled) {
        cancelled = true;
      } else {
        // Counts eligible touches that are no longer active too, which the check after the last
        // finger lifts relies on.
        ++eligible;
      }
    }
    if (!touch.isActive()) continue;
    if (activeTouchCount_ == 0) firstTouch_ = touch;
    if (activeTouchCount_ == 1) secondTouch_ = touch;
    ++activeTouchCount_;
  }

  if (gestureSequence_ && cancelled) {
    ResetGesture();
    // ResetGesture has just cleared the frame mark; putting it back keeps this frame's cancelled
    // touches from being read a second time.
    inputFrame_ = frame;
    return;
  }
  if (activeTouchCount_ > 0) {
    // Two eligible fingers open the gesture, and it then lasts until no touch is active, so
    // lifting one finger does not hand the other back to the plain drag.
    if (eligible >= 2 && !gestureSequence_) {
      gestureSequence_ = true;
      EndBaseDrag();
      // The first finger's press must turn into neither a tap nor a drag.
      Input::CancelPresses();
    }
    if (!gestureSequence_) return;
    blockedClickFrame_ = frame;
    // A third active finger, or one that landed elsewhere, halts the pinch. The sample is dropped,
    // so the pinch later resumes from fresh positions without a jump.
    if (activeTouchCount_ == 2 && IsEligible(firstTouch_.fingerId) && IsEligible(secondTouch_.fingerId)) {
      survivorFinger_ = NoFinger;
      return UpdatePinch();
    }
    hasPinchSample_ = false;
    if (activeTouchCount_ == 1 && IsEligible(firstTouch_.fingerId)) return FollowSurvivor(firstTouch_);
    survivorFinger_ = NoFinger;
    return;
  }
  // Two eligible fingers may have gone inactive before a gesture was opened; their taps are
  // blocked for this frame as well.
  if (eligible >= 2 || gestureSequence_) blockedClickFrame_ = frame;
  FinishTouchSequence();
}

void FamilyTreeScrollRect::FinishTouchSequence() {
  eligibleFingers_.clear();
  survivorFinger_ = NoFinger;
  activeTouchCount_ = 0;
  waitForRelease_ = false;
  gestureSequence_ = false;
  hasPinchSample_ = false;
}

void FamilyTreeScrollRect::EndBaseDrag() {
  // The flag is cleared first, so the base class gets one end for each drag, here with a blank
  // event.
  if (std::exchange(baseDragging_, false)) {
    PointerEvent ended;
    ScrollArea::OnEndDrag(ended);
  }
  StopMovement();
}

// Only a finger that lands on the tree itself, not on the slider or beyond the frame, takes part in a pinch.
bool FamilyTreeScrollRect::StartsInViewport(Vec2 position) const {
  if (!screenRect().Contains(position)) return false;
  const std::vector<engine::Node*> hits = Input::RaycastAll(position);
  return !hits.empty() && hits.front()->IsInside(*this);
}

bool FamilyTreeScrollRect::IsEligible(int fingerId) const {
  return std::ranges::find(eligibleFingers_, fingerId) != eligibleFingers_.end();
}

void FamilyTreeScrollRect::Forget(int fingerId) { std::erase(eligibleFingers_, fingerId); }

void FamilyTreeScrollRect::RemoveMissingFingers() {
  const std::span<const Touch> touches = Input::touches();
  std::erase_if(eligibleFingers_, [&](int finger) {
    return std::ranges::none_of(touches, [finger](const Touch& touch) { return touch.fingerId == finger; });
  });
}

void FamilyTreeScrollRect::UpdatePinch() {
  const Vec2 first = firstTouch_.position;
  const Vec2 second = secondTouch_.position;
  const float distance = (first - second).length();
  const Vec2 midpoint = (first + second) / 2;
  // The two touches may be listed in either order from one frame to the next.
  const bool samePair = (firstPinchFinger_ == firstTouch_.fingerId && secondPinchFinger_ == secondTouch_.fingerId) ||
                        (firstPinchFinger_ == secondTouch_.fingerId && secondPinchFinger_ == firstTouch_.fingerId);
  if (hasPinchSample_ && samePair && distance > MinimumDistance && previousDistance_ > MinimumDistance) {
    // Fingers 200 apart and then 250 apart at scale 0.8 give 250 * 0.8 / 200 = 1.0. A new pair
    // only records its sample, having nothing to compare with.
    const float scale = std::clamp(distance * content().scale().x / previousDistance_, minScale_, maxScale_);
    ZoomAbout(previousMidpoint_, midpoint, scale);
  }
  previousDistance_ = distance;
  previousMidpoint_ = midpoint;
  firstPinchFinger_ = firstTouch_.fingerId;
  secondPinchFinger_ = secondTouch_.fingerId;
  hasPinchSample_ = true;
}

// The finger left on the tree drags it on from where it was a frame ago, so that the tree neither jumps nor lags.
void FamilyTreeScrollRect::FollowSurvivor(const Touch& touch) {
  if (std::exchange(survivorFinger_, touch.fingerId) != touch.fingerId) StopMovement();
  const Vec2 moved = ScreenToLocal(touch.position) - ScreenToLocal(touch.position - touch.deltaPosition);
  // The two axes have opposite signs: a local move of (10, 4) changes the offset by (-10, 4).
  SetScrollOffset(scrollOffset() + Vec2{-moved.x, moved.y});
}

void FamilyTreeScrollRect::ZoomAboutCentre(float newScale) {
  // Does not ask CanInteract(), so only the missing callback stops it; calling an empty
  // std::function would throw.
  if (applyScale_ == nullptr) return;
  const Vec2 centre = screenRect().center();
  ZoomAbout(centre, centre, std::clamp(newScale, minScale_, maxScale_));
}

void FamilyTreeScrollRect::ZoomAbout(Vec2 before, Vec2 after, float newScale) {
  engine::Node& tree = content();
  // Taken in the content's own coordinates, which name the same spot of the tree after the scale
  // changes.
  const Vec2 held = tree.ScreenToLocal(before);
  // A copy, so that the function being run survives even if it leads to another Configure().
  const auto applyScale = applyScale_;
  applyScale(newScale);
  // How far the held spot has drifted from its target. If it lands at x 130 and belongs at 100,
  // the offset grows by 30 to bring it back.
  const Vec2 away = ScreenToLocal(tree.LocalToScreen(held)) - ScreenToLocal(after);
  StopMovement();
  SetScrollOffset(scrollOffset() + Vec2{away.x, -away.y});
}

}  // namespace qelmara
