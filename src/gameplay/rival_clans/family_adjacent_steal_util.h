#pragma once

#include <span>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

class Family;

// Clans take land from one another only across their common border.
class FamilyAdjacentStealUtil {
 public:
  // The victim's cells beside the actor's land that the actor may take, each once, in the order first found. The
  // victim's centre, the sea and cells beyond the actor's land-price rings are never among them.
  static void CollectStealableAdjacentTiles(const Family* actor, const Family* victim, std::vector<Cell>& results);
  // The player's clan against the rival clan of that id.
  static void CollectStealableAdjacentTiles(FamilyId targetFamilyId, std::vector<Cell>& results);
  static int CountAdjacentOwnedBy(Cell cell, const Family* owner);

  // The cell with the fewest neighbours its owner still holds, ties broken by the world's random stream.
  static bool TryPickPreferredIndex(std::span<const Cell> cells, std::span<const Family* const> owners, int& index);
  static bool TryPickPreferredIndex(std::span<const Cell> cells, const Family* owner, int& index);
  static bool TryPickPreferredTile(std::span<const Cell> cells, const Family* owner, Cell& cell);
};

}  // namespace qelmara
