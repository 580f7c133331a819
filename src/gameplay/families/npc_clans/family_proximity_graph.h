#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

class Family;

// Which landed clans are neighbours, as of the last rebuild. Every list is nearest first.
class FamilyProximityGraph {
 public:
  void Rebuild(std::span<Family* const> families);

  // No third clan's land lies on the straight line between the two centres.
  const std::vector<FamilyId>& GetGeometricNearbyFamilies(FamilyId id) const;
  // Their cells touch.
  const std::vector<FamilyId>& GetLandNearbyFamilies(FamilyId id) const;
  // Either of the two.
  const std::vector<FamilyId>& GetNearbyFamilies(FamilyId id) const;

  bool IsLandNearby(FamilyId a, FamilyId b) const;

  // The cells strictly between two clans' centres, by the centres.
  struct LineKey {
    Cell from;
    Cell to;
    bool operator==(const LineKey&) const = default;
  };
  struct LineKeyHash {
    std::size_t operator()(const LineKey& key) const {
      return std::hash<Cell>{}(key.from) * 31 ^ std::hash<Cell>{}(key.to);
    }
  };
  // Only looked up, never walked.
  using Lines = std::unordered_map<LineKey, std::vector<Cell>, LineKeyHash>;

 private:
  static bool IsGraphNode(const Family& family);
  struct Neighbors {
    std::vector<FamilyId> geometric;
    std::vector<FamilyId> land;
    std::vector<FamilyId> nearby;
  };

  // What the graph is worked out from, so that a year in which no land changed hands keeps the last one.
  struct Node {
    FamilyId id;
    Cell center;
    std::vector<Cell> cells;

    bool operator==(const Node&) const = default;
  };

  const Neighbors& NeighborsOf(FamilyId id) const;

  std::unordered_map<FamilyId, Neighbors> neighborsByFamilyId_;
  std::vector<Node> builtFrom_;
  // Kept from one rebuild to the next: the centres seldom move, and drawing the lines was most of a rebuild.
  Lines lines_;
};

}  // namespace qelmara
