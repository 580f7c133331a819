#include "ui/map/states/normal_map_state.h"

#include "base/frame_clock.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_state_controller.h"
#include "ui/map/camera_utils.h"
#include "ui/map/map_normal_click_event.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"
#include "ui/map/tile_map_utils.h"

namespace qelmara {
namespace {

using engine::Input;

constexpr float kLongPressDelay = 0.3f;
constexpr float kInvokeEditTime = 0.5f;  // Counted from the end of the delay.
constexpr float kMoveCancelPixels = 20;

Cell CellUnderPointer() { return TileMapUtils::GetGridPositionFromScreenPos(Input::pointerPosition()); }

}  // namespace

void NormalMapState::OnUpdate() {
  if (Input::pointerDown()) BeginPress();
  if (press_ && Input::pointerHeld()) HoldPress();
  if (press_ && Input::pointerUp()) ReleasePress();
}

void NormalMapState::BeginPress() {
  EndPress();
  if (!CameraUtils::IsPointerOverUI()) press_ = Press{Input::pointerPosition(), CellUnderPointer()};
}

void NormalMapState::HoldPress() {
  if ((Input::pointerPosition() - press_->pointer).length() >= kMoveCancelPixels) return EndPress();
  press_->seconds += FrameClock::deltaTime();
  if (press_->seconds < kLongPressDelay) return;

  const bool canLift = MapManager::Instance().CanEnterEditorAt(press_->cell);
  scene_.cameraMovement().SetDragSuspended(canLift);
  if (canLift) {
    MapScreens::ShowPressProgress(press_->cell, (press_->seconds - kLongPressDelay) / kInvokeEditTime);
  } else {
    MapScreens::HidePressProgress();
  }
}

void NormalMapState::ReleasePress() {
  const Press press = *press_;
  EndPress();
  if (press.seconds < kLongPressDelay) {
    const Cell cell = CellUnderPointer();
    if (scene_.TryGetBuildTileAt(cell) != nullptr) Publish(MapNormalClickEvent{cell});
  } else if (press.seconds - kLongPressDelay >= kInvokeEditTime &&
             MapManager::Instance().CanEnterEditorAt(press.cell)) {
    MapStateController::Instance().ChangeState2Editor(press.cell);
  }
}

void NormalMapState::EndPress() {
  if (!std::exchange(press_, std::nullopt)) return;
  MapScreens::HidePressProgress();
  scene_.cameraMovement().SetDragSuspended(false);
}

}  // namespace qelmara
