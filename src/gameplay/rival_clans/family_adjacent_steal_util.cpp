/*
 * Finds the border cells one clan could take from another and picks the one its owner holds most
 * weakly. Collecting starts from the actor's own land and keeps the neighbours that belong to the
 * victim and pass the map tests. Picking counts how many neighbours the owner still has round each
 * cell and draws among the lowest counts. The overloads for one owner and for a tile all end in
 * the index version, so they share one tie rule.
 */
#include "gameplay/rival_clans/family_adjacent_steal_util.h"

#include <algorithm>
#include <unordered_set>

#include "config/config_table.h"
#include "config/tables/tb_land_tile.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

// The list is cleared before any test, so an early return leaves it empty rather than holding an
// earlier result.
void FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(const Family* actor, const Family* victim,
                                                            std::vector<Cell>& results) {
  results.clear();
  if (actor == nullptr || !actor->HasEstate() || victim == nullptr || !victim->HasEstate()) return;
  if (TileMapController::groundController() == nullptr) return;

  // The price table has one row for each ring round the centre.
  const int ringLimit = static_cast<int>(Table<cfg::TbLandTile>().DataList().size());
  const Cell actorCenter = actor->centerPos();
  const Cell victimCenter = victim->centerPos();
  std::unordered_set<Cell> seen;
  for (const Cell owned : actor->posList()) {
    // A victim's cell that touches two of the actor's cells turns up twice here; the seen set lets
    // it through once.
    for (const Cell cell : HexMetrics::GetNeighbors(owned)) {
      // Most of the actor's neighbours are not the victim's, so that is asked first.
      if (!victim->ExistPos(cell) || seen.contains(cell) || TileMapController::IsOutOfBounds(cell)) continue;
      if (cell == victimCenter || !MapBuildTerrain::CanBuyLandAt(cell)) continue;
      // Distance counts from the actor's centre, which is ring 0: with 5 price rows, distances 0
      // to 4 pass and 5 does not.
      if (HexMetrics::GetDistance(actorCenter, cell) >= ringLimit) continue;
      seen.insert(cell);
      results.push_back(cell);
    }
  }
}

// Either clan may be missing; the overload above answers null with an empty list.
void FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(FamilyId targetFamilyId, std::vector<Cell>& results) {
  results.clear();
  const auto& families = FamilyManager::Instance();
  CollectStealableAdjacentTiles(families.myFamily(), families.GetNpcFamily(targetFamilyId), results);
}

int FamilyAdjacentStealUtil::CountAdjacentOwnedBy(Cell cell, const Family* owner) {
  if (owner == nullptr) return 0;
  const auto neighbours = HexMetrics::GetNeighbors(cell);
  return static_cast<int>(std::count_if(neighbours.begin(), neighbours.end(),
                                        [owner](Cell neighbour) { return owner->ExistPos(neighbour); }));
}

// The two spans run in parallel, owners[i] being the holder of cells[i]; unequal lengths or no
// cells give false and index -1.
bool FamilyAdjacentStealUtil::TryPickPreferredIndex(std::span<const Cell> cells, std::span<const Family* const> owners,
                                                    int& index) {
  index = -1;
  if (cells.empty() || cells.size() != owners.size()) return false;
  std::vector<int> counts;
  counts.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) counts.push_back(CountAdjacentOwnedBy(cells[i], owners[i]));
  const int fewest = *std::min_element(counts.begin(), counts.end());
  const int ties = static_cast<int>(std::count(counts.begin(), counts.end(), fewest));
  // Chooses which of the tied cells to take. Counts 2, 1, 3, 1 have two ties at 1: k = 0 gives
  // index 1 and k = 1 gives index 3.
  int k = GameRng::Range(0, ties - 1);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] != fewest) continue;
    if (k-- == 0) {
      index = static_cast<int>(i);
      break;
    }
  }
  return true;
}

bool FamilyAdjacentStealUtil::TryPickPreferredIndex(std::span<const Cell> cells, const Family* owner, int& index) {
  index = -1;
  if (owner == nullptr) return false;
  const std::vector<const Family*> owners(cells.size(), owner);
  return TryPickPreferredIndex(cells, owners, index);
}

// On failure the cell is a default Cell, which could be mistaken for a position, so callers must
// go by the returned bool.
bool FamilyAdjacentStealUtil::TryPickPreferredTile(std::span<const Cell> cells, const Family* owner, Cell& cell) {
  cell = Cell{};
  int index = -1;
  if (!TryPickPreferredIndex(cells, owner, index)) return false;
  cell = cells[static_cast<std::size_t>(index)];
  return true;
}

}  // namespace qelmara
