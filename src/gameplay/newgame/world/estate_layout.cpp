/*
 * Deals out plots to clans and puts their first buildings on them, writing to each clan's estate
 * and to the shared build list. For each clan PlaceMansion has to come first, since growth starts
 * from its centre; ExpandInitialPlots then adds the land on which PlaceInitialIndustryBuildings
 * finds room. The sets of owned, reserved and node cells carry over from clan to clan, so one
 * object must serve the whole world.
 */
#include "gameplay/newgame/world/estate_layout.h"

#include <algorithm>

#include "base/ordered.h"
#include "base/ranges.h"
#include "config/tables/tb_build_area.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_level.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/buildings/build_info_factory.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/ground_controller.h"
#include "gameplay/map/tile_map_controller.h"
#include "messages/estate/build.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Counts the centre too, so a clan whose rank has no row takes up to two plots more.
constexpr int kPlotsOfUnknownRank = 3;
constexpr int kMinResourceBuilds = 1;
constexpr int kMaxResourceBuilds = 2;
constexpr float kProcessBuildChance = 0.7f;

msg::EstateAssets& EstateOf(msg::FamilyInfo& clan) { return *clan.mutable_landed()->mutable_estate(); }

Cell DrawCell(const std::vector<Cell>& cells) { return cells[GameRng::RangeExclusive(0, CountOf(cells))]; }

bool IsAdjacent(Cell a, Cell b) { return Contains(HexMetrics::GetNeighbors(a), b); }

// Keeps all cells that share the smallest distance: of distances 2, 1 and 1, both cells at 1 are
// returned. The set must not be empty, which PickNextPlot sees to.
std::vector<Cell> NearestTo(Cell center, const OrderedSet<Cell>& cells) {
  const auto distance = [&](Cell cell) { return HexMetrics::GetDistance(center, cell); };
  const int nearest = distance(std::ranges::min(cells.values_container(), {}, distance));
  return Filter(cells, [&](Cell cell) { return distance(cell) == nearest; });
}

}  // namespace

// reserved_ starts as a copy of owned_, so it must stay declared after it in the class. Fixed
// buildings only reserve their cells; whether a clan may own such a cell is left to Classify.
EstateLayout::EstateLayout(msg::BuildModule& builds, std::span<const Cell> centers)
    : builds_(builds), owned_(centers.begin(), centers.end()), reserved_(owned_) {
  for (const cfg::BuildArea& row : Table<cfg::TbBuildArea>().DataList()) {
    const Cell cell{row.Pos.X, row.Pos.Y};
    posToAreaBuild_[cell] = &row;
    reserved_.insert(cell);
  }
}

// The centre is in owned_ since the constructor, so only the estate record is written here.
void EstateLayout::PlaceMansion(msg::FamilyInfo& clan, Cell center, int rank) {
  msg::EstateAssets& estate = EstateOf(clan);
  *estate.mutable_center_pos() = FromCell(center);
  *estate.add_owned_positions() = FromCell(center);
  AddBuilding(clan, GlobalDefines::BUILD_POOR_HOUSE_ID, center, rank);
}

void EstateLayout::ExpandInitialPlots(msg::FamilyInfo& clan, int rank) {
  const auto* level = Table<cfg::TbFamilyLevel>().GetOrDefault(rank);
  const int targetCount = level != nullptr ? level->InitialTileCount : kPlotsOfUnknownRank;
  while (EstateOf(clan).owned_positions_size() < targetCount) {
    const std::optional<Cell> plot = PickNextPlot(clan);
    if (!plot) return;
    TakePlot(clan, *plot);
  }
}

// The checks go from strongest to weakest: the map's edge and existing owners, then a fixed
// building, then the ground. A natural feature counts as land whatever ground it stands on, and
// without a ground controller each cell that gets that far does too.
EstateLayout::Plot EstateLayout::Classify(Cell cell) const {
  if (TileMapController::IsOutOfBounds(cell) || owned_.contains(cell)) return Plot::Closed;
  if (const auto found = posToAreaBuild_.find(cell); found != posToAreaBuild_.end()) {
    return ConfigUtils::GetBuildType(found->second->TemplateId) == cfg::BuildType::自然造物 ? Plot::Land : Plot::Closed;
  }
  const GroundController* ground = TileMapController::groundController();
  if (ground == nullptr || ground->IsFlatGround(cell)) return Plot::Land;
  return ground->IsWaterGroundType(cell) ? Plot::Water : Plot::Closed;
}

// The sets keep a cell that touches two owned plots from counting twice in the draw. Water is
// taken only when no land borders the estate. Distance is measured from the centre, not from the
// newest plot, which keeps the estate compact.
std::optional<Cell> EstateLayout::PickNextPlot(const msg::FamilyInfo& clan) const {
  const msg::EstateAssets& estate = clan.landed().estate();
  OrderedSet<Cell> land;
  OrderedSet<Cell> water;
  for (const msg::GridPos& pos : estate.owned_positions()) {
    for (const Cell neighbor : HexMetrics::GetNeighbors(ToCell(pos))) {
      const Plot plot = Classify(neighbor);
      if (plot != Plot::Closed) (plot == Plot::Land ? land : water).insert(neighbor);
    }
  }
  const OrderedSet<Cell>& candidates = land.empty() ? water : land;
  if (candidates.empty()) return std::nullopt;
  return DrawCell(NearestTo(ToCell(estate.center_pos()), candidates));
}

void EstateLayout::TakePlot(msg::FamilyInfo& clan, Cell cell) {
  owned_.insert(cell);
  *EstateOf(clan).add_owned_positions() = FromCell(cell);

  // The only fixed building that a plot can hold is a natural feature, which goes with the land.
  const auto feature = posToAreaBuild_.find(cell);
  if (feature == posToAreaBuild_.end()) return;
  const BuildUnitId unitId = feature->second->UnitId;
  // Ownership is written on both sides, in the estate's list and on the building itself, and the
  // two must agree.
  EstateOf(clan).add_owned_building_ids(unitId);
  const auto isFeature = [&](const msg::BuildInfo& building) { return building.unit_id() == unitId; };
  if (msg::BuildInfo* building = FindIf(*builds_.mutable_build_list(), isFeature)) building->set_family_id(clan.id());
}

void EstateLayout::PlaceInitialIndustryBuildings(msg::FamilyInfo& clan, std::span<const int> nodeIds) {
  for (const int nodeId : nodeIds) {
    const std::optional<Cell> nodeCell = PlaceNode(clan, nodeId);
    // Without its node an industry gets no field or workshop either, but the next node is still
    // tried.
    if (!nodeCell) continue;

    const auto* node = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeId);
    // The upper end is left out of the draw, hence the plus one: the result is 1 or 2.
    const int resourceCount = GameRng::RangeExclusive(kMinResourceBuilds, kMaxResourceBuilds + 1);
    for (int i = 0; i < resourceCount; ++i) {
      PlaceIndependentResourceBuild(clan, node != nullptr ? node->ResourceBuildId : 0, *nodeCell);
    }
    if (GameRng::Chance(kProcessBuildChance)) {
      PlaceIndependentProcessBuild(clan, node != nullptr ? node->ProcessBuildId : 0);
    }
  }
}

// Reads reserved_ afresh on each call, so a cell used by the building before is no longer offered.
std::vector<Cell> EstateLayout::FreeBuildableCells(const msg::FamilyInfo& clan) const {
  const GroundController* ground = TileMapController::groundController();
  std::vector<Cell> cells;
  for (const msg::GridPos& pos : clan.landed().estate().owned_positions()) {
    const Cell cell = ToCell(pos);
    if (!reserved_.contains(cell) && (ground == nullptr || ground->IsFlatGround(cell))) cells.push_back(cell);
  }
  return cells;
}

bool EstateLayout::IsNextToNode(Cell cell) const {
  return std::ranges::any_of(HexMetrics::GetNeighbors(cell), [&](Cell near) { return nodeCells_.contains(near); });
}

std::optional<Cell> EstateLayout::PlaceNode(msg::FamilyInfo& clan, int nodeId) {
  // Leaving out the neighbours of all earlier nodes, other clans' included, keeps any two nodes
  // from touching.
  const auto cells = Filter(FreeBuildableCells(clan), [&](Cell cell) { return !IsNextToNode(cell); });
  if (cells.empty()) return std::nullopt;
  const Cell cell = cells.size() == 1 ? cells.front() : DrawCell(cells);

  const std::string name = IndustryNodeNameGenerator::GenerateUniqueNodeName();
  // The name goes to the generator, so that it counts as taken, and into the build section beside
  // the buildings.
  IndustryNodeNameGenerator::AddExistingNames(name);
  builds_.mutable_node_prefix_name_info()->add_use_prefix_list(name);
  AddBuilding(clan, nodeId, cell).mutable_industry_node_component()->set_prefix_name(name);
  nodeCells_.insert(cell);
  return cell;
}

void EstateLayout::PlaceIndependentResourceBuild(msg::FamilyInfo& clan, int buildId, Cell nodeCell) {
  const std::vector<Cell> cells = FreeBuildableCells(clan);
  if (ConfigUtils::GetBuildType(buildId) != cfg::BuildType::原料建筑 || cells.empty()) return;
  const auto besideNode = Filter(cells, [&](Cell cell) { return IsAdjacent(cell, nodeCell); });
  // Falls back to any free cell when none is left beside the node. Asking for the mutable
  // component is what creates it on the new building.
  AddBuilding(clan, buildId, DrawCell(besideNode.empty() ? cells : besideNode)).mutable_resource_component();
}

void EstateLayout::PlaceIndependentProcessBuild(msg::FamilyInfo& clan, int buildId) {
  const std::vector<Cell> cells = FreeBuildableCells(clan);
  if (ConfigUtils::GetBuildType(buildId) != cfg::BuildType::加工建筑 || cells.empty()) return;
  AddBuilding(clan, buildId, DrawCell(cells)).mutable_process_component();
}

// Reserves the cell and records the owner on both sides, so callers only add the component for
// their kind of building.
msg::BuildInfo& EstateLayout::AddBuilding(msg::FamilyInfo& clan, int buildId, Cell cell, int level) {
  const BuildUnitId unitId = builds_.next_id();
  builds_.set_next_id(unitId + 1);
  msg::BuildInfo& building = *builds_.add_build_list();
  building = MakeBuildInfo(unitId, buildId, level, /*flipX=*/false, cell, /*built=*/true);
  building.set_family_id(clan.id());
  EstateOf(clan).add_owned_building_ids(unitId);
  reserved_.insert(cell);
  return building;
}

}  // namespace qelmara
