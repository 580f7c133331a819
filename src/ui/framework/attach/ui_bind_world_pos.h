#pragma once

#include "base/routines/frame_clock.h"
#include "engine/node.h"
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

  // Late in the frame, when the camera has moved.
  void OnEnable() override {
    lateUpdate_ = FrameClock::OnLateUpdate([this] { Follow(); });
  }
  void OnDisable() override { lateUpdate_.Reset(); }

 private:
  void Follow() { SetScreenPosition(engine::Camera::Main().WorldToScreenPoint(worldPos_)); }

  Vec2 worldPos_;
  Subscription lateUpdate_;
};

}  // namespace qelmara
