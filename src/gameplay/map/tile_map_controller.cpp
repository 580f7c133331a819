/*
 * Holds the terrain in play in one file-wide optional and derives the map's corners and bounds
 * from it. LoadWorld parses the world file and hands the result to SetGround, which replaces any
 * earlier terrain.
 */
#include "gameplay/map/tile_map_controller.h"

#include <stdexcept>

#include "base/game_reset.h"
#include "base/paths.h"

namespace qelmara {
namespace {

constexpr char kWorldAddress[] = "Assets/ABs/Map/world.txt";

std::optional<GroundController> terrain;
// Registers a callback that empties the terrain.
const ForgetWithGame forget([] { terrain.reset(); });

}  // namespace

void TileMapController::LoadWorld() {
  const auto text = ReadFile(AssetPath(kWorldAddress));
  if (!text) throw std::runtime_error(std::string("Cannot read ") + kWorldAddress);
  SetGround(GroundController::Parse(*text));
}

void TileMapController::SetGround(GroundController ground) { terrain = std::move(ground); }

const GroundController* TileMapController::groundController() { return terrain ? &*terrain : nullptr; }

// Corners are inclusive: a height of 10 gives {0, 9}, and no terrain gives {0, 0}.
Cell TileMapController::northWestGridPos() { return {0, terrain ? terrain->height() - 1 : 0}; }
Cell TileMapController::southEastGridPos() { return {terrain ? terrain->width() - 1 : 0, 0}; }

bool TileMapController::IsOutOfBounds(Cell cell) { return terrain && terrain->GetTile({cell.x, cell.y}) == nullptr; }

}  // namespace qelmara
