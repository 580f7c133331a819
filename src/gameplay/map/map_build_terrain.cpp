/*
 * Answers that land may be bought, whichever cell is asked about.
 */
#include "gameplay/map/map_build_terrain.h"

#include "base/unbuilt.h"

namespace qelmara {

bool MapBuildTerrain::CanBuyLandAt(Cell) {
  Unbuilt("terrain");
  return true;
}

}  // namespace qelmara
