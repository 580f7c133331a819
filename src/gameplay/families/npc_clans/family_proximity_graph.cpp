/*
 * Works out which land-holding families are neighbours by two measures: a hex line between centres
 * that crosses no third family's cells, and cells that adjoin. Rebuild picks the nodes, sorts them
 * by id and stops if ids, centres and cells equal those of the last run. Otherwise it lays the
 * holdings out in CellOwners, collects both sets of pairs and turns them into lists for each
 * family. The getters read only those lists, so they answer as of the last Rebuild and give an
 * empty list for an id that was no node.
 */
#include "gameplay/families/npc_clans/family_proximity_graph.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "base/ranges.h"
#include "gameplay/families/family.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {
namespace {

// The lower id comes first.
using FamilyPair = std::pair<FamilyId, FamilyId>;

// Both searches and the lookup in Rebuild share one key this way: (7, 3) and (3, 7) both become
// (3, 7).
FamilyPair PairOf(FamilyId a, FamilyId b) { return {std::min(a, b), std::max(a, b)}; }

// Who holds each cell, on a grid over the cells held, since it is asked of every cell of every sight line. The last
// node to claim a cell holds it.
class CellOwners {
 public:
  // Two passes: the bounds must be known before the grid can be sized, and the grid sized before
  // owners are written.
  explicit CellOwners(const std::vector<const Family*>& nodes) {
    bool any = false;
    for (const Family* node : nodes) {
      for (const Cell cell : node->posList()) {
        // Such cells go to offGrid_ below, so they must not stretch the bounds.
        if (cell.z != 0) continue;
        low_ = any ? Cell{std::min(low_.x, cell.x), std::min(low_.y, cell.y)} : cell;
        high_ = any ? Cell{std::max(high_.x, cell.x), std::max(high_.y, cell.y)} : cell;
        any = true;
      }
    }
    // Cells from (2, 3) to (5, 4) give a width of 4 and 2 rows, so 8 slots. With no cell on the
    // grid owners_ stays empty, which OwnerOf tests before it trusts the bounds.
    if (any)
      owners_.assign(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(high_.y - low_.y + 1), kNobody);
    for (const Family* node : nodes) {
      for (const Cell cell : node->posList()) {
        if (cell.z == 0) {
          owners_[IndexOf(cell)] = node->familyId();
        } else {
          offGrid_[cell] = node->familyId();
        }
      }
    }
  }

  std::optional<FamilyId> OwnerOf(Cell cell) const {
    if (cell.z != 0) {
      const auto found = offGrid_.find(cell);
      return found != offGrid_.end() ? std::optional(found->second) : std::nullopt;
    }
    // Without the bounds test a cell past the right edge would land in the next row: with x from 2
    // to 5 and y from 3, (6, 3) has index 4, the slot of (2, 4).
    if (owners_.empty() || cell.x < low_.x || cell.x > high_.x || cell.y < low_.y || cell.y > high_.y)
      return std::nullopt;
    const std::int64_t owner = owners_[IndexOf(cell)];
    return owner != kNobody ? std::optional(static_cast<FamilyId>(owner)) : std::nullopt;
  }

 private:
  static constexpr std::int64_t kNobody = std::numeric_limits<std::int64_t>::min();
  int Width() const { return high_.x - low_.x + 1; }
  // Row by row from the low corner. The cell must be within the bounds, or the subtraction goes
  // negative and the cast makes it huge.
  std::size_t IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.y - low_.y) * static_cast<std::size_t>(Width()) +
           static_cast<std::size_t>(cell.x - low_.x);
  }

  Cell low_;
  Cell high_;
  std::vector<std::int64_t> owners_;
  // Cells given in another form than the map's, which no estate holds.
  std::unordered_map<Cell, FamilyId> offGrid_;
};

// A hex line is not the same in both directions, so it is always drawn from the lower id.
const std::vector<Cell>& CellsBetween(Cell lower, Cell higher, FamilyProximityGraph::Lines& drawn,
                                      FamilyProximityGraph::Lines& kept) {
  const FamilyProximityGraph::LineKey key{lower, higher};
  // This map must be asked first: a line moved out of `drawn` leaves its key behind there with a
  // moved-from list, and a second pair with the same two centres would pick that up.
  if (const auto done = kept.find(key); done != kept.end()) return done->second;
  if (const auto found = drawn.find(key); found != drawn.end()) return kept[key] = std::move(found->second);
  const std::vector<Cell> line = HexMetrics::GetLine(lower, higher);
  std::vector<Cell>& between = kept[key];
  // A line of five cells leaves three. With one cell or none the range would be invalid, so
  // `between` stays empty, and adjoining centres then count as in sight.
  if (line.size() > 2) between.assign(line.begin() + 1, line.end() - 1);
  return between;
}

// Only the lines between the centres of today are kept in `lines`.
std::set<FamilyPair> FindPairsInSight(const std::vector<const Family*>& nodes, const CellOwners& owners,
                                      FamilyProximityGraph::Lines& lines) {
  std::set<FamilyPair> pairs;
  FamilyProximityGraph::Lines kept;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      const Family& lower = *nodes[i];
      const Family& higher = *nodes[j];
      // The nodes must come sorted by id, so that i < j also means the lower id. Unheld cells and
      // cells of the two families themselves do not block the line.
      const bool clear =
          std::ranges::all_of(CellsBetween(lower.centerPos(), higher.centerPos(), lines, kept), [&](Cell cell) {
            const std::optional<FamilyId> owner = owners.OwnerOf(cell);
            return !owner || *owner == lower.familyId() || *owner == higher.familyId();
          });
      if (clear) pairs.insert(PairOf(lower.familyId(), higher.familyId()));
    }
  }
  // Replacing the whole map drops lines whose centres are no longer in use, so it does not grow
  // from one rebuild to the next.
  lines = std::move(kept);
  return pairs;
}

// A shared border is met from both sides, and the set folds the two finds into one pair. The cost
// follows the number of cells held, not the number of pairs of families.
std::set<FamilyPair> FindTouchingPairs(const std::vector<const Family*>& nodes, const CellOwners& owners) {
  std::set<FamilyPair> pairs;
  for (const Family* node : nodes) {
    for (const Cell cell : node->posList()) {
      for (const Cell next : HexMetrics::GetNeighbors(cell)) {
        const std::optional<FamilyId> owner = owners.OwnerOf(next);
        if (owner && *owner != node->familyId()) pairs.insert(PairOf(node->familyId(), *owner));
      }
    }
  }
  return pairs;
}

// The nodes come in id order, which the stable sort keeps among equal distances.
std::vector<const Family*> NearestFirst(const std::vector<const Family*>& nodes, Cell from) {
  std::vector<std::pair<int, const Family*>> byDistance;
  byDistance.reserve(nodes.size());
  for (const Family* node : nodes) byDistance.emplace_back(HexMetrics::GetDistance(from, node->centerPos()), node);
  std::ranges::stable_sort(byDistance, {}, &std::pair<int, const Family*>::first);
  std::vector<const Family*> sorted;
  sorted.reserve(nodes.size());
  for (const auto& [distance, node] : byDistance) sorted.push_back(node);
  return sorted;
}

}  // namespace

// A centre equal to a default Cell counts as no centre and leaves the family out, even if it holds
// land.
bool FamilyProximityGraph::IsGraphNode(const Family& family) {
  return family.HoldsLand() && family.centerPos() != Cell{};
}

void FamilyProximityGraph::Rebuild(std::span<Family* const> families) {
  std::vector<const Family*> nodes;
  for (const Family* family : families) {
    if (IsGraphNode(*family)) nodes.push_back(family);
  }
  // Id order makes the result independent of the order of `families`. The line direction, the ties
  // in NearestFirst and the comparison with builtFrom_ all rely on it.
  std::ranges::stable_sort(nodes, {}, &Family::familyId);

  // The cells are copied, since pointers to the families would show their present state on both
  // sides of the comparison. The same cells in another order count as a change, which costs only a
  // rebuild.
  std::vector<Node> builtFrom;
  builtFrom.reserve(nodes.size());
  for (const Family* node : nodes) builtFrom.push_back({node->familyId(), node->centerPos(), node->posList()});
  if (builtFrom == builtFrom_) return;
  builtFrom_ = std::move(builtFrom);

  const CellOwners owners(nodes);
  const auto inSight = FindPairsInSight(nodes, owners, lines_);
  const auto touching = FindTouchingPairs(nodes, owners);

  // References handed out by the getters before this point end here, so callers must not hold them
  // across a rebuild.
  neighborsByFamilyId_.clear();
  for (const Family* node : nodes) {
    Neighbors& neighbors = neighborsByFamilyId_[node->familyId()];
    // The list includes the node itself, but with distinct ids neither set pairs an id with
    // itself, so no family becomes its own neighbour.
    for (const Family* other : NearestFirst(nodes, node->centerPos())) {
      const FamilyPair pair = PairOf(node->familyId(), other->familyId());
      const bool sees = inSight.contains(pair);
      const bool touches = touching.contains(pair);
      if (sees) neighbors.geometric.push_back(other->familyId());
      if (touches) neighbors.land.push_back(other->familyId());
      if (sees || touches) neighbors.nearby.push_back(other->familyId());
    }
  }
}

// The static empty list lets the getters return a reference for an unknown id too.
const FamilyProximityGraph::Neighbors& FamilyProximityGraph::NeighborsOf(FamilyId id) const {
  static const Neighbors kNone;
  const auto found = neighborsByFamilyId_.find(id);
  return found != neighborsByFamilyId_.end() ? found->second : kNone;
}

const std::vector<FamilyId>& FamilyProximityGraph::GetGeometricNearbyFamilies(FamilyId id) const {
  return NeighborsOf(id).geometric;
}

const std::vector<FamilyId>& FamilyProximityGraph::GetLandNearbyFamilies(FamilyId id) const {
  return NeighborsOf(id).land;
}

const std::vector<FamilyId>& FamilyProximityGraph::GetNearbyFamilies(FamilyId id) const {
  return NeighborsOf(id).nearby;
}

// The touching pairs enter both families' lists, so the order of the arguments does not matter.
bool FamilyProximityGraph::IsLandNearby(FamilyId a, FamilyId b) const { return Contains(NeighborsOf(a).land, b); }

}  // namespace qelmara
