#pragma once

#include "base/cell.h"

namespace qelmara {

// Tells the map's touches from the interface's.
class CameraUtils {
 public:
  // The mouse, or any finger.
  static bool IsPointerOverUI();
  // Shows the player a cell from close by. Nothing happens while no map is on screen.
  static void CameraFocus(Cell cell);
};

}  // namespace qelmara
