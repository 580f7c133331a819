#include "gameplay/map/map_drawer.h"

#include "base/unbuilt.h"

namespace qelmara {

void MapDrawer::DrawAll() { Unbuilt("map drawing"); }

void MapDrawer::ClearBorder(FamilyId) { Unbuilt("map drawing"); }

void MapDrawer::SyncBuildCell(Cell) { Unbuilt("map drawing"); }

}  // namespace qelmara
