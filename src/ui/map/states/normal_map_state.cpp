/*
 * Sorts a press on the map into a tap or a long press. BeginPress records where it started,
 * HoldPress adds up time and fills the ring, and ReleasePress publishes a click or switches to the
 * editor. Each way out goes through EndPress, which hides the ring and gives dragging back to the
 * camera.
 */
#include "ui/map/states/normal_map_state.h"

#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "engine/input/input.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/state/map_state_controller.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/map/map_normal_click_event.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"
#include "ui/map/tile_map_utils.h"

namespace qelmara {
namespace {

using engine::Input;

Cell CellUnderPointer() { return TileMapUtils::GetGridPositionFromScreenPos(Input::pointerPosition()); }

}  // namespace

void NormalMapState::OnUpdate() {
  if (Input::pointerDown()) BeginPress();
  if (press_ && Input::pointerHeld()) HoldPress();
  // HoldPress may have cancelled the press in this same frame, so press_ is tested again.
  if (press_ && Input::pointerUp()) ReleasePress();
}

void NormalMapState::BeginPress() {
  EndPress();
  if (!CameraUtils::IsPointerOverUI()) press_ = Press{Input::pointerPosition(), CellUnderPointer()};
}

void NormalMapState::HoldPress() {
  // Measured from the starting point, so slow drift adds up: an offset of (12, 16) is 20 pixels
  // and cancels.
  if ((Input::pointerPosition() - press_->lastPointer).length() >= moveCancelThreshold) return EndPress();
  press_->pressedTime += FrameClock::deltaTime();
  if (!press_->isLongPress()) return;

  const bool canLift = MapManager::Instance().CanEnterEditorAt(press_->pressGridPos);
  scene_.cameraMovement().SetDragSuspended(canLift);
  if (canLift) {
    // Held for 0.55 s, the ring stands at (0.55 - 0.3) / 0.5 = 0.5.
    MapScreens::ShowPressProgress(press_->pressGridPos, (press_->pressedTime - longPressDelay) / invokeEditTime);
  } else {
    MapScreens::HidePressProgress();
  }
}

void NormalMapState::ReleasePress() {
  // Copied because EndPress clears press_.
  const Press press = *press_;
  EndPress();
  if (!press.isLongPress()) {
    const Cell cell = CellUnderPointer();
    if (scene_.TryGetBuildTileAt(cell) != nullptr) Publish(MapNormalClickEvent{cell});
  } else if (press.pressedTime - longPressDelay >= invokeEditTime &&
             MapManager::Instance().CanEnterEditorAt(press.pressGridPos)) {
    MapStateController::Instance().ChangeState2Editor(press.pressGridPos);
  }
}

void NormalMapState::EndPress() {
  if (!std::exchange(press_, std::nullopt)) return;
  MapScreens::HidePressProgress();
  scene_.cameraMovement().SetDragSuspended(false);
}

}  // namespace qelmara
