#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct BuildArea;
}

// Hands out the land of a new world and builds on it, one clan after another. It writes the clans' estate records and
// the build section.
class EstateLayout {
 public:
  // The centres are those of every clan to come, so that no earlier clan takes a later one's.
  EstateLayout(msg::BuildModule& builds, std::span<const Cell> centers);

  // Gives the clan its centre, with a mansion of its rank.
  void PlaceMansion(msg::FamilyInfo& clan, Cell center, int rank);
  // Grows the land outwards until it is as large as the rank allows, or hemmed in.
  void ExpandInitialPlots(msg::FamilyInfo& clan, int rank);
  // Each node comes with its fields and perhaps a workshop. What finds no room is left out.
  void PlaceInitialIndustryBuildings(msg::FamilyInfo& clan, std::span<const int> nodeIds);

 private:
  enum class Plot { Closed, Land, Water };

  Plot Classify(Cell cell) const;
  std::optional<Cell> PickNextPlot(const msg::FamilyInfo& clan) const;
  void TakePlot(msg::FamilyInfo& clan, Cell cell);
  std::vector<Cell> FreeBuildableCells(const msg::FamilyInfo& clan) const;
  bool IsNextToNode(Cell cell) const;
  std::optional<Cell> PlaceNode(msg::FamilyInfo& clan, int nodeId);
  void PlaceIndependentResourceBuild(msg::FamilyInfo& clan, int buildId, Cell nodeCell);
  void PlaceIndependentProcessBuild(msg::FamilyInfo& clan, int buildId);
  msg::BuildInfo& AddBuilding(msg::FamilyInfo& clan, int buildId, Cell cell, int level = 1);

  msg::BuildModule& builds_;
  std::unordered_map<Cell, const cfg::BuildArea*> posToAreaBuild_;
  std::unordered_set<Cell> owned_;
  std::unordered_set<Cell> reserved_;  // No further building may stand here.
  std::unordered_set<Cell> nodeCells_;
};

}  // namespace qelmara
