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

  // Late in the frame, when the camera has moved.
  void OnEnable() override {
    lateUpdate_ = FrameClock::OnLateUpdate([this] { Follow(); });
  }
  void OnDisable() override { lateUpdate_.Reset(); }

 private:
  void Follow() {
    Vec2 point = engine::Camera::Main().WorldToScreenPoint(worldPos_);
    if (edgeInset_ > 0) {
      constexpr float kWidth = engine::Screen::kWidth;
      if (point.x < edgeInset_ && point.x > -edgeInset_) point.x = edgeInset_;
      if (point.x > kWidth - edgeInset_ && point.x < kWidth + edgeInset_) point.x = kWidth - edgeInset_;
    }
    SetScreenPosition(point);
  }

  Vec2 worldPos_;
  float edgeInset_ = 0;
  Subscription lateUpdate_;
};

}  // namespace qelmara
