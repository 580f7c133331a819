#pragma once

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

// Tells the map view what to redraw.
class MapDrawer {
 public:
  static void DrawAll();
  static void ClearBorder(FamilyId familyId);
  static void SyncBuildCell(Cell cell);
};

}  // namespace qelmara
