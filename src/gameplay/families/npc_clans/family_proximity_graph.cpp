#include "gameplay/families/npc_clans/family_proximity_graph.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/ranges.h"
#include "gameplay/families/family.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {
namespace {

using CellOwners = std::unordered_map<Cell, FamilyId>;
// The lower id comes first.
using FamilyPair = std::pair<FamilyId, FamilyId>;

FamilyPair PairOf(FamilyId a, FamilyId b) { return {std::min(a, b), std::max(a, b)}; }

CellOwners MapCellOwners(const std::vector<const Family*>& nodes) {
  CellOwners owners;
  for (const Family* node : nodes) {
    for (const Cell cell : node->posList()) owners[cell] = node->familyId();
  }
  return owners;
}

// A hex line is not the same in both directions, so it is always drawn from the lower id.
const std::vector<Cell>& CellsBetween(Cell lower, Cell higher, FamilyProximityGraph::Lines& drawn,
                                      FamilyProximityGraph::Lines& kept) {
  const FamilyProximityGraph::LineKey key{lower, higher};
  if (const auto done = kept.find(key); done != kept.end()) return done->second;
  if (const auto found = drawn.find(key); found != drawn.end()) return kept[key] = std::move(found->second);
  const std::vector<Cell> line = HexMetrics::GetLine(lower, higher);
  std::vector<Cell>& between = kept[key];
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
      const bool clear =
          std::ranges::all_of(CellsBetween(lower.centerPos(), higher.centerPos(), lines, kept), [&](Cell cell) {
            const auto owner = owners.find(cell);
            return owner == owners.end() || owner->second == lower.familyId() || owner->second == higher.familyId();
          });
      if (clear) pairs.insert(PairOf(lower.familyId(), higher.familyId()));
    }
  }
  lines = std::move(kept);
  return pairs;
}

std::set<FamilyPair> FindTouchingPairs(const std::vector<const Family*>& nodes, const CellOwners& owners) {
  std::set<FamilyPair> pairs;
  for (const Family* node : nodes) {
    for (const Cell cell : node->posList()) {
      for (const Cell next : HexMetrics::GetNeighbors(cell)) {
        const auto owner = owners.find(next);
        if (owner != owners.end() && owner->second != node->familyId()) {
          pairs.insert(PairOf(node->familyId(), owner->second));
        }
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

bool FamilyProximityGraph::IsGraphNode(const Family& family) {
  return family.HoldsLand() && family.centerPos() != Cell{};
}

void FamilyProximityGraph::Rebuild(std::span<Family* const> families) {
  std::vector<const Family*> nodes;
  for (const Family* family : families) {
    if (IsGraphNode(*family)) nodes.push_back(family);
  }
  std::ranges::stable_sort(nodes, {}, &Family::familyId);

  std::vector<Node> builtFrom;
  builtFrom.reserve(nodes.size());
  for (const Family* node : nodes) builtFrom.push_back({node->familyId(), node->centerPos(), node->posList()});
  if (builtFrom == builtFrom_) return;
  builtFrom_ = std::move(builtFrom);

  const CellOwners owners = MapCellOwners(nodes);
  const auto inSight = FindPairsInSight(nodes, owners, lines_);
  const auto touching = FindTouchingPairs(nodes, owners);

  neighborsByFamilyId_.clear();
  for (const Family* node : nodes) {
    Neighbors& neighbors = neighborsByFamilyId_[node->familyId()];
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

bool FamilyProximityGraph::IsLandNearby(FamilyId a, FamilyId b) const { return Contains(NeighborsOf(a).land, b); }

}  // namespace qelmara
