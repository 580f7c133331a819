/*
 * Steers the map camera through a target position and a target size, which LateUpdate approaches
 * smoothly. Drags, pinches and wheel steps change the targets, not the camera itself. Moves by the
 * game run as a routine or at once, and set camera and targets together so that the smoothing does
 * not pull the view back. The allowed positions depend on the size, so the position is clamped
 * again whenever the size has changed.
 */
#include "ui/map/camera/camera_movement_x.h"

#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "ui/framework/ui_link.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/camera/camera_utils.h"

namespace qelmara {
namespace {

using engine::Input;

constexpr float kShortMoveSeconds = 0.1f;
// Spreading the fingers brings the view closer.
constexpr float kSizePerPinchPixel = -0.01f * CameraMovementX::zoomSensitivity;
// Smaller steps are left out, so that a camera at rest causes no drawing.
constexpr float kLeastStep = 0.001f;

// Lets SmoothDamp serve sizes and positions with the same code.
float Dot(float a, float b) { return a * b; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// One frame of a critically damped spring, which never overshoots.
template <typename T>
T SmoothDamp(T current, T target, T& velocity) {
  // 2 / 0.1 s gives 20 per second.
  constexpr float kOmega = 2 / CameraMovementX::smoothTime;
  const float seconds = FrameClock::deltaTime();
  const float x = kOmega * seconds;
  // Approximates exp(-x) for short frames. At 60 frames per second x is about 0.333 and the decay
  // about 0.717.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const T offset = current - target;
  const T push = (velocity + offset * kOmega) * seconds;
  const T left = (offset + push) * decay;
  // A negative product means that the offset has changed sides; the value then lands on the target
  // and the velocity is cleared.
  const bool passesTarget = Dot(offset, left) < 0;
  velocity = passesTarget ? T{} : (velocity - push * kOmega) * decay;
  return passesTarget ? target : target + left;
}

float EaseInOutQuad(float progress) {
  const float p = Clamp01(progress);
  // Both halves meet at 0.5: a progress of 0.25 gives 0.125, and 0.75 gives 0.875.
  return p < 0.5f ? 2 * p * p : 1 - (2 - 2 * p) * (2 - 2 * p) / 2;
}

// A view that is wider than the range stays on its middle.
float ClampCenter(float center, float low, float high, float halfView) {
  // In a range of 0 to 10, a half view of 3 allows centres from 3 to 7, and one of 6 always gives
  // 5.
  return high - low < 2 * halfView ? (low + high) / 2 : Clamp(center, low + halfView, high - halfView);
}

float ClampSize(float size) { return Clamp(size, CameraMovementX::minZoomScale, CameraMovementX::maxZoomScale); }

}  // namespace

void CameraMovementX::MoveToPositionWithZoom(Vec2 point, float size, float seconds, Action onComplete) {
  StopCameraAnimation();
  scaleFromPinch_ = false;
  if (seconds > 0) {
    animation_ = StartRoutine(Animate(point, ClampSize(size), seconds, std::move(onComplete)));
  } else {
    SetCameraPositionAndZoom(point, size);
    Invoke(onComplete);
  }
}

void CameraMovementX::MoveToPositionWithZoom(Vec2 point, Action onComplete) {
  MoveToPositionWithZoom(point, camera_.orthographicSize(), kShortMoveSeconds, std::move(onComplete));
}

void CameraMovementX::SetCameraPositionAndZoom(Vec2 point, float size) {
  // The size goes to the camera before the point is clamped, since ClampToBounds reads the
  // camera's size.
  targetScale_ = ClampSize(size);
  // This size is not a pinch's, so GetPinchZoomDelta will not cut it short when a screen opens.
  scaleFromPinch_ = false;
  camera_.SetOrthographicSize(targetScale_);
  targetPosition_ = ClampToBounds(point);
  camera_.SetPosition(targetPosition_);
}

void CameraMovementX::UpdateBound(Vec2 northWest, Vec2 southEast) {
  // Holds the least x and the greatest y. The view adapts at the next clamp.
  northWest_ = northWest;
  southEast_ = southEast;
}

void CameraMovementX::SetInputEnabled(bool enabled) {
  inputEnabled_ = enabled;
  if (!enabled) drag_.reset();
}

void CameraMovementX::SetDragSuspended(bool suspended) {
  // Repeating the same value must not end a drag that is under way.
  if (std::exchange(dragSuspended_, suspended) == suspended) return;
  drag_.reset();
  if (!suspended && inputEnabled_ && Input::pointerHeld() && !CameraUtils::IsPointerOverUI()) {
    // The dead zone counts as passed, so the view follows the finger again at once.
    drag_ = Drag{Input::pointerPosition(), Input::pointerPosition(), true};
  }
}

void CameraMovementX::LateUpdate() {
  // Without input the smoothing rests as well, while a running animation goes on, as it sets the
  // camera itself.
  if (!inputEnabled_) return;
  if (!dragSuspended_) HandleDrag();
  UpdateCameraPosition();
  HandleCameraScale();
  UpdateCameraScale();
}

Routine CameraMovementX::Animate(Vec2 point, float size, float seconds, Action onComplete) {
  const Vec2 startPoint = camera_.position();
  const float startSize = camera_.orthographicSize();
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += FrameClock::deltaTime();
    const float share = EaseInOutQuad(elapsed / seconds);
    SetCameraPositionAndZoom(startPoint + (point - startPoint) * share, Lerp(startSize, size, share));
    co_await NextFrame();
  }
  // Ends on the requested place even if input moved the targets during the last wait.
  SetCameraPositionAndZoom(point, size);
  // Cleared before the callback, which may start another move; that begins by stopping animation_,
  // and must not stop the routine it is called from.
  animation_ = {};
  Invoke(onComplete);
}

Vec2 CameraMovementX::ClampToBounds(Vec2 point) const {
  const float size = camera_.orthographicSize();
  return {ClampCenter(point.x, northWest_.x, southEast_.x, size * engine::Screen::kAspect),
          ClampCenter(point.y, southEast_.y, northWest_.y, size)};
}

void CameraMovementX::HandleDrag() {
  const Vec2 pointer = Input::pointerPosition();
  if (Input::pointerDown()) {
    // A press that begins on the interface starts no drag, even if the finger later slides onto
    // the map.
    if (CameraUtils::IsPointerOverUI()) return;
    drag_ = Drag{pointer, pointer};
  }
  if (drag_ && Input::pointerHeld()) {
    // Measured on the screen: in the world, the camera's own movement would cancel half of the finger's.
    const Vec2 moved = pointer - std::exchange(drag_->lastPointer, pointer);
    // The view moves against the finger: 50 pixels to the right at 100 pixels per unit shift the
    // target 0.5 to the left. The flag is tested before it is set below, so the movement that
    // crosses the dead zone is not applied and the view does not jump.
    if (drag_->passedDeadZone) targetPosition_ = ClampToBounds(targetPosition_ - moved / camera_.pixelsPerUnit());
    if ((pointer - drag_->screenStart).length() >= dragDeadZone) drag_->passedDeadZone = true;
  }
  if (Input::pointerUp()) drag_.reset();
}

void CameraMovementX::UpdateCameraPosition() {
  const Vec2 next = SmoothDamp(camera_.position(), targetPosition_, dragVelocity_);
  // A view that widens at the map's edge must not show what lies beyond, even for a few frames.
  camera_.SetPosition(ClampToBounds((next - targetPosition_).length() < kLeastStep ? targetPosition_ : next));
}

void CameraMovementX::HandleCameraScale() {
  const float pinch = GetPinchZoomDelta();
  // A pinch takes precedence over the wheel. Spreading by 100 pixels changes the size by -0.1, as
  // much as one wheel step of -1.
  const float change = pinch != 0 ? pinch : Input::wheelSteps() * zoomSensitivity;
  if (change == 0) return;
  targetScale_ = ClampSize(targetScale_ + change);
  scaleFromPinch_ = pinch != 0;
}

float CameraMovementX::GetPinchZoomDelta() {
  const auto& screens = UIManager::Instance();
  const bool blocked = screens.HasOpenRootUiInLayer(LayerType::Bottom) || screens.HasOpenRootUiInLayer(LayerType::Pop);
  // A pinch that is still settling when a screen opens stops at the size reached. Zooms by wheel
  // or by the game run on to their target.
  if (blocked && std::exchange(scaleFromPinch_, false)) {
    targetScale_ = camera_.orthographicSize();
    scaleVelocity_ = 0;
  }
  // Sampled even while blocked, so that the gesture learns which fingers have to be lifted first.
  return pinch_.Sample(blocked) * kSizePerPinchPixel;
}

void CameraMovementX::UpdateCameraScale() {
  const float size = SmoothDamp(camera_.orthographicSize(), targetScale_, scaleVelocity_);
  if (std::abs(size - camera_.orthographicSize()) <= kLeastStep) return;
  camera_.SetOrthographicSize(size);
  // A larger view leaves its centre less room, so target and camera are fitted to the new size in
  // the same frame.
  targetPosition_ = ClampToBounds(targetPosition_);
  UpdateCameraPosition();
}

}  // namespace qelmara
