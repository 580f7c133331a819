#pragma once

#include "base/routines/frame_clock.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "engine/world/camera.h"

namespace qelmara {

// Keeps its pivot over a point of the map.
class UIBindWorldPos : public engine::Node {
 public:
  using Node::Node;

  void SetWorldPos(Vec2 worldPos) {
    worldPos_ = worldPos;
    Follow();
  }

  // A label this far from its pivot on either side is kept wholly on the screen while its point lies near an edge,
  // rather than cut by it; a point farther off is left to go off the screen.
  void SetEdgeInset(float halfWidth) {
    edgeInset_ = halfWidth;
    Follow();
  }

  // A label whose point lies up to `reach` below `lowest` on the screen stands at `lowest` instead, so that what is
  // drawn over the screen's foot does not cut it; one farther down is left to go under it.
  void SetFloor(float lowest, float reach) {
    floor_ = lowest;
    floorReach_ = reach;
    Follow();
  }

  // Screen pixels from the point, so that markers of one point can stand side by side.
  void SetScreenOffset(Vec2 offset) {
    screenOffset_ = offset;
    Follow();
  }

  // Late in the frame, when the camera has moved.
  void OnEnable() override {
    lateUpdate_ = FrameClock::OnLateUpdate([this] { Follow(); });
  }
  void OnDisable() override { lateUpdate_.Reset(); }

 private:
  void Follow() {
    Vec2 point = engine::Camera::Main().WorldToScreenPoint(worldPos_) + screenOffset_;
    if (edgeInset_ > 0) {
      constexpr float kWidth = engine::Screen::kWidth;
      if (point.x < edgeInset_ && point.x > -edgeInset_) point.x = edgeInset_;
      if (point.x > kWidth - edgeInset_ && point.x < kWidth + edgeInset_) point.x = kWidth - edgeInset_;
    }
    if (floorReach_ > 0 && point.y < floor_ && point.y > floor_ - floorReach_) point.y = floor_;
    SetScreenPosition(point);
  }

  Vec2 worldPos_;
  Vec2 screenOffset_;
  float edgeInset_ = 0;
  float floor_ = 0;
  float floorReach_ = 0;
  Subscription lateUpdate_;
};

}  // namespace qelmara
