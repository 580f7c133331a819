/*
 * Asks the interface whether it covers the mouse pointer or the position of at least one current
 * touch.
 */
#include "ui/map/camera_utils.h"

#include <algorithm>

#include "engine/input.h"

namespace qelmara {

bool CameraUtils::IsPointerOverUI() {
  using engine::Input;
  return Input::IsOverInterface(Input::pointerPosition()) ||
         std::ranges::any_of(Input::touches(), Input::IsOverInterface, &engine::Touch::position);
}

}  // namespace qelmara
