#pragma once

#include "base/geometry.h"
#include "base/signal.h"

namespace qelmara::engine {

// The orthographic view of the world, which lies under every screen. World points have y up.
class Camera {
 public:
  static Camera& Main();

  Vec2 position() const { return position_; }  // The world point in the middle of the screen.
  void SetPosition(Vec2 position);
  float orthographicSize() const { return size_; }  // Half the visible height, in world units.
  void SetOrthographicSize(float size);

  float pixelsPerUnit() const;
  Rect visibleArea() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

  Signal<> onChanged;

 private:
  Vec2 position_;
  float size_ = 5;
};

}  // namespace qelmara::engine
