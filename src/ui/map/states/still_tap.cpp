/*
 * Reports a tap when a press that began off the interface is released, still off it, less than the
 * tolerance away from where it started.
 */
#include "ui/map/states/still_tap.h"

#include <utility>

#include "engine/input/input.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/map/tile_map_utils.h"

namespace qelmara {
namespace {

constexpr float kTolerancePixels = 0.1f;

}  // namespace

std::optional<Cell> StillTap::Poll() {
  const Vec2 pointer = engine::Input::pointerPosition();
  if (engine::Input::pointerDown() && !CameraUtils::IsPointerOverUI()) lastPointer_ = pointer;
  if (!engine::Input::pointerUp()) return std::nullopt;

  // Every release forgets the press, even a rejected one, so it cannot pair with a later release.
  const auto pressed = std::exchange(lastPointer_, std::nullopt);
  if (!pressed || (pointer - *pressed).length() >= kTolerancePixels || CameraUtils::IsPointerOverUI())
    return std::nullopt;
  return TileMapUtils::GetGridPositionFromScreenPos(pointer);
}

}  // namespace qelmara
