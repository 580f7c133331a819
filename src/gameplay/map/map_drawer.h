#pragma once

#include "base/ids.h"
#include "gameplay/map/grid_pos.h"

namespace qelmara {

// Tells the map view what to redraw.
class MapDrawer {
 public:
  static void DrawAll();
  static void ClearBorder(FamilyId familyId);
  static void SyncBuildCell(GridPos cell);
};

}  // namespace qelmara
