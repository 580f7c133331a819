/*
 * Converts between world and screen points from the camera's centre and half height, and emits
 * onChanged only when a setter really changes one of them.
 */
#include "engine/world/camera.h"

#include "base/game_reset.h"
#include "engine/screen.h"

namespace qelmara::engine {
namespace {

constexpr Vec2 kScreenCenter{Screen::kWidth / 2, Screen::kHeight / 2};

}  // namespace

Camera& Camera::Main() {
  static Camera camera;
  // A fresh game looks from where a new camera does, not from where the last one panned to.
  static const ForgetWithGame forget([] {
    // Only the two fields are reset, so connections to onChanged survive, and nothing is emitted.
    camera.position_ = {};
    camera.size_ = Camera().size_;
  });
  return camera;
}

void Camera::SetPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) onChanged.Emit();
}

void Camera::SetOrthographicSize(float size) {
  // The size must stay above 0 because pixelsPerUnit divides by it.
  if (size > 0 && std::exchange(size_, size) != size) onChanged.Emit();
}

float Camera::pixelsPerUnit() const { return kScreenCenter.y / size_; }

Rect Camera::visibleArea() const {
  // Screen point zero is the corner with the lowest x and y. A size of 5 gives an area 10 units
  // high.
  const Vec2 corner = ScreenToWorldPoint({});
  return {corner.x, corner.y, 2 * size_ * Screen::kAspect, 2 * size_};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return (world - position_) * pixelsPerUnit() + kScreenCenter; }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return (screen - kScreenCenter) / pixelsPerUnit() + position_; }

}  // namespace qelmara::engine
