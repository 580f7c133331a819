#pragma once

#include <optional>

#include "base/routines/routine.h"
#include "engine/world/camera.h"
#include "ui/map/camera/pinch_gesture.h"

namespace qelmara {

// Pans and zooms the map's camera, for the player and for the game, and keeps the view inside the map.
// A size is half the visible height, in world units.
class CameraMovementX {
 public:
  static constexpr float minZoomScale = 3;
  static constexpr float maxZoomScale = 5;
  static constexpr float smoothTime = 0.1f;       // Seconds, for the position and for the size.
  static constexpr float dragDeadZone = 20;       // Screen pixels before a press becomes a drag.
  static constexpr float zoomSensitivity = 0.1f;  // Of a wheel step, and of a hundred pixels of pinch.
  // How long it takes to show the player a place, at the closest view.
  static constexpr float kFocusSeconds = 0.3f;

  ~CameraMovementX() { StopCameraAnimation(); }

  // A new move stops a running one, whose onComplete is then never called. A duration of 0 is over at once.
  void MoveToPositionWithZoom(Vec2 point, float size, float seconds, Action onComplete = {});
  // Keeps the size.
  void MoveToPositionWithZoom(Vec2 point, Action onComplete = {});
  void FocusOn(Vec2 point, Action onComplete = {}) {
    MoveToPositionWithZoom(point, minZoomScale, kFocusSeconds, std::move(onComplete));
  }
  void SetCameraPositionAndZoom(Vec2 point, float size);
  void StopCameraAnimation() { animation_.Stop(); }

  void UpdateBound(Vec2 northWest, Vec2 southEast);
  void SetInputEnabled(bool enabled);
  // Resuming picks up a finger that is still down.
  void SetDragSuspended(bool suspended);

  void LateUpdate();

 private:
  struct Drag {
    Vec2 screenStart;
    Vec2 lastPointer;
    bool passedDeadZone = false;
  };

  Routine Animate(Vec2 point, float size, float seconds, Action onComplete);
  Vec2 ClampToBounds(Vec2 point) const;
  void HandleDrag();
  void UpdateCameraPosition();
  void HandleCameraScale();
  float GetPinchZoomDelta();
  void UpdateCameraScale();

  engine::Camera& camera_ = engine::Camera::Main();
  Vec2 northWest_;
  Vec2 southEast_;
  bool inputEnabled_ = true;
  bool dragSuspended_ = false;
  std::optional<Drag> drag_;
  Vec2 targetPosition_ = camera_.position();
  Vec2 dragVelocity_;
  float targetScale_ = camera_.orthographicSize();
  float scaleVelocity_ = 0;
  bool scaleFromPinch_ = false;
  PinchGesture pinch_;
  RoutineHandle animation_;
};

}  // namespace qelmara
