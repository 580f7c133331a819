/*
 * Asks the input whether a pointer is on the interface, and sends the current map's camera to a
 * cell.
 */
#include "ui/map/camera/camera_utils.h"

#include <algorithm>

#include "engine/input/input.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "ui/map/map_scene.h"

namespace qelmara {

bool CameraUtils::IsPointerOverUI() {
  using engine::Input;
  // One finger on the interface is enough, even when the pointer itself is over the map.
  return Input::IsOverInterface(Input::pointerPosition()) ||
         std::ranges::any_of(Input::touches(), Input::IsOverInterface, &engine::Touch::position);
}

void CameraUtils::CameraFocus(Cell cell) {
  if (MapScene* scene = MapScene::Current()) scene->cameraMovement().FocusOn(HexMetrics::CellToWorld(cell));
}

}  // namespace qelmara
