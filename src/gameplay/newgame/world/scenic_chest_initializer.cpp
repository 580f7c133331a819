/*
 * Lays chests along the shortest way from the player's mansion to each site that can be reached.
 * The paths are merged in a map keyed by cell, so ways that overlap share one chest per cell, and
 * the chests are written out only when all paths are known. The family and build sections must be
 * filled before this runs.
 */
#include "gameplay/newgame/world/scenic_chest_initializer.h"

#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "base/diagnostics/log.h"
#include "base/ordered.h"
#include "base/ranges.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"
#include "messages/estate/build.h"
#include "messages/estate/scenic_chest.h"
#include "messages/family.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

constexpr int QualityPath = 1;
constexpr int QualityScenic = 2;

// Orders cells by row, then by column, and so fixes the order in which chests get their uids. The
// z coordinate is not compared.
struct CompareGridPos {
  bool operator()(Cell a, Cell b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
};

std::string Describe(Cell cell) { return fmt::format("({}, {}, {})", cell.x, cell.y, cell.z); }

// Empty when no clan has the player's family id, or when that clan's estate has no centre yet.
std::optional<Cell> FindPlayerMansion(const msg::FamilyModule& families) {
  const auto* player = FindIf(families.families(),
                              [&](const msg::FamilyInfo& clan) { return clan.id() == families.player_family_id(); });
  if (player == nullptr || !player->landed().estate().has_center_pos()) return std::nullopt;
  return ToCell(player->landed().estate().center_pos());
}

OrderedSet<Cell> FindSites(const msg::BuildModule& builds) {
  OrderedSet<Cell> sites;
  for (const msg::BuildInfo& building : builds.build_list()) {
    if (building.has_historic_sceneic_component() && building.has_pos()) sites.insert(ToCell(building.pos()));
  }
  return sites;
}

// The cells after the start, up to and including the goal. Nothing but the map's edge blocks the way.
std::optional<std::vector<Cell>> TryBuildShortestPath(Cell start, Cell goal) {
  // Serves as the visited set too. The start is its own parent, so the search never enters it
  // again.
  std::unordered_map<Cell, Cell> parents{{start, start}};
  // When the goal is the start, the loop is skipped and the path comes out empty.
  for (std::queue<Cell> open({start}); !parents.contains(goal); open.pop()) {
    if (open.empty()) return std::nullopt;
    for (const Cell next : HexMetrics::GetNeighbors(open.front())) {
      // Only the first visit to a cell succeeds in emplace. As the search spreads ring by ring,
      // that visit is along a shortest way.
      if (!TileMapController::IsOutOfBounds(next) && parents.emplace(next, open.front()).second) open.push(next);
    }
  }

  std::vector<Cell> path;
  for (Cell cell = goal; cell != start; cell = parents.at(cell)) path.push_back(cell);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

void ScenicChestInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  // Created before the early return, so the section exists even without a mansion.
  msg::ScenicChestInfo& chests = *root.mutable_scenic_chest_module()->mutable_scenic_chest_info();
  const std::optional<Cell> mansion = FindPlayerMansion(root.family_module());
  if (!mansion) return;

  const OrderedSet<Cell> sites = FindSites(root.build_module());
  std::map<Cell, int, CompareGridPos> qualities;
  for (const Cell site : sites) {
    const auto path = TryBuildShortestPath(*mansion, site);
    if (!path) {
      LogWarning("[ScenicChestInitializer] 无法从宅邸 {0} 到达名胜古迹 {1}，已跳过该目标。", Describe(*mansion),
                 Describe(site));
      continue;
    }
    // The quality depends on the cell, not on the path's goal. A site passed on the way to another
    // stays scenic, whichever path is written last.
    for (const Cell cell : *path) qualities[cell] = sites.contains(cell) ? QualityScenic : QualityPath;
  }

  for (const auto& [cell, quality] : qualities) {
    msg::ScenicChestEntity& chest = *chests.add_entity();
    // The new chest is already counted, so in an empty list the uids run from 1.
    chest.set_uid(chests.entity_size());
    chest.set_grid_x(cell.x);
    chest.set_grid_y(cell.y);
    chest.set_quality(quality);
  }
}

}  // namespace qelmara
