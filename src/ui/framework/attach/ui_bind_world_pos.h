#pragma once

#include <cmath>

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
  // rather than cut by it; a point farther off is left to go off the screen. Labels of points `spacing` apart across
  // the map would run into each other when one is pushed in, so one that cannot be pushed clear hides until the map
  // moves.
  void SetEdgeInset(float halfWidth, float spacing = 0) {
    edgeInset_ = halfWidth;
    edgeSpacing_ = spacing;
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
    const engine::Camera& camera = engine::Camera::Main();
    Vec2 point = camera.WorldToScreenPoint(worldPos_) + screenOffset_;
    bool shown = true;
    if (edgeInset_ > 0) {
      constexpr float kWidth = engine::Screen::kWidth;
      const float unpushed = point.x;
      if (point.x < edgeInset_ && point.x > -edgeInset_) point.x = edgeInset_;
      if (point.x > kWidth - edgeInset_ && point.x < kWidth + edgeInset_) point.x = kWidth - edgeInset_;
      if (edgeSpacing_ > 0 && point.x != unpushed) {
        const float apart =
            camera.WorldToScreenPoint(worldPos_ + Vec2{edgeSpacing_, 0}).x - camera.WorldToScreenPoint(worldPos_).x;
        shown = std::abs(point.x - unpushed) <= std::abs(apart) - 2 * edgeInset_;
      }
    }
    if (shown != shown_) {
      shown_ = shown;
      SetAlpha(shown ? 1 : 0);
      SetBlocksRaycasts(shown);
    }
    if (floorReach_ > 0 && point.y < floor_ && point.y > floor_ - floorReach_) point.y = floor_;
    SetScreenPosition(point);
  }

  Vec2 worldPos_;
  Vec2 screenOffset_;
  float edgeInset_ = 0;
  float edgeSpacing_ = 0;
  bool shown_ = true;
  float floor_ = 0;
  float floorReach_ = 0;
  Subscription lateUpdate_;
};

}  // namespace qelmara
