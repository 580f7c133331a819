#pragma once

namespace qelmara {

// Tells the map's touches from the interface's.
class CameraUtils {
 public:
  // The mouse, or any finger.
  static bool IsPointerOverUI();
};

}  // namespace qelmara
