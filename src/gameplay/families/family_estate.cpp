/*
 * Keeps a clan's land, buildings, industry nodes and offices in its saved record, and answers from
 * it. Cells are held in several places at once: the saved list, `positions_` in the same order,
 * `ownPos_` for quick tests, and an index shared by the estates that leads from a cell to its
 * holders. AddPosition and RemovePosition change them all together, and the constructor and
 * destructor enter and withdraw the estate in the index. The other holdings have no copy beside
 * the record, so they are read from it directly.
 */
#include "gameplay/families/family_estate.h"

#include <algorithm>

#include "base/game_reset.h"
#include "base/ordered.h"
#include "base/ranges.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_land_tile.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/tile_map_controller.h"
#include "messages/entries.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// The buildings that `find` knows as its own kind, in the order of the ids.
template <typename Find>
auto CollectBuildings(std::span<const BuildUnitId> unitIds, Find find) {
  // The element type is whatever pointer `find` returns; the call inside decltype is never run.
  std::vector<decltype(find(BuildUnitId{}))> buildings;
  for (const BuildUnitId id : unitIds) {
    // A null answer means that the id is not of the wanted kind, so one list of mixed ids serves
    // each of the typed getters.
    if (auto* building = find(id)) buildings.push_back(building);
  }
  return buildings;
}

// So that the owner of a cell is found without asking every clan.
std::unordered_map<Cell, std::vector<const FamilyEstate*>>& CellHolders() {
  using Holders = std::unordered_map<Cell, std::vector<const FamilyEstate*>>;
  static PerGame<Holders> holders([] { return Holders(); });
  return holders.get();
}

// Does not look for an earlier entry, so callers enter an estate once for a cell; `ownPos_`, being
// a set, sees to that.
void Hold(Cell cell, const FamilyEstate* estate) { CellHolders()[cell].push_back(estate); }

void Release(Cell cell, const FamilyEstate* estate) {
  const auto found = CellHolders().find(cell);
  if (found == CellHolders().end()) return;
  std::erase(found->second, estate);
  // A cell that nobody holds any more loses its entry, so the index does not grow with land that
  // was once held.
  if (found->second.empty()) CellHolders().erase(found);
}

}  // namespace

// The estate keeps a reference to `assets`, which must therefore outlive it. Building the cache
// also enters the saved cells in the shared index.
FamilyEstate::FamilyEstate(FamilyId ownerFamilyId, msg::EstateAssets& assets)
    : ownerFamilyId_(ownerFamilyId), assets_(assets) {
  RebuildOwnPosCache();
}

FamilyEstate::~FamilyEstate() {
  // The index holds bare pointers, so an estate that went without withdrawing would leave
  // HoldersOf handing out a dangling one.
  for (const Cell cell : ownPos_) Release(cell, this);
}

// The span looks into the index itself, so taking or giving up the cell can invalidate it; a
// caller that changes ownership while walking the holders needs a copy.
std::span<const FamilyEstate* const> FamilyEstate::HoldersOf(Cell cell) {
  const auto found = CellHolders().find(cell);
  if (found == CellHolders().end()) return {};
  return found->second;
}

Cell FamilyEstate::CenterPos() const { return ToCell(assets_.center_pos()); }

void FamilyEstate::RebuildOwnPosCache() {
  // The old cells are released while `ownPos_` still names them, since it is replaced below.
  for (const Cell cell : ownPos_) Release(cell, this);
  positions_.clear();
  for (const auto& saved : assets_.owned_positions()) positions_.push_back(ToCell(saved));
  ownPos_ = {positions_.begin(), positions_.end()};
  // Walks the set and not `positions_`, so that a cell saved twice is still entered once.
  for (const Cell cell : ownPos_) Hold(cell, this);
}

void FamilyEstate::AddPosition(Cell cell) {
  // The insertion doubles as the test for a cell already held, which leaves the index and both
  // lists as they were.
  if (!ownPos_.insert(cell).second) return;
  Hold(cell, this);
  positions_.push_back(cell);
  *assets_.add_owned_positions() = FromCell(cell);
}

void FamilyEstate::RemovePosition(Cell cell) {
  const auto found = std::ranges::find(positions_, cell);
  if (found == positions_.end()) return;
  // The place found in `positions_` is used for the saved list too, which is why both must keep
  // the same order. Removing B from A, B, C deletes index 1 in each and leaves A, C. The index is
  // worked out before the erase below, which invalidates `found`.
  assets_.mutable_owned_positions()->DeleteSubrange(static_cast<int>(found - positions_.begin()), 1);
  positions_.erase(found);
  ownPos_.erase(cell);
  Release(cell, this);
}

std::optional<Cell> FamilyEstate::TryFindEmptyBuildTile() const {
  for (const Cell cell : positions_) {
    if (!BuildManager::Instance().ExistBuild(cell)) return cell;
  }
  return std::nullopt;
}

std::vector<Cell> FamilyEstate::GetNeighbors() const {
  OrderedSet<Cell> cells;
  for (const Cell owned : positions_) {
    // Most neighbours of a cell held are held too, which the first test tells at once.
    for (const Cell cell : HexMetrics::GetNeighbors(owned)) {
      // The full test comes last because it asks several other managers; a cell bordering two held
      // ones is not put through it again once it has been collected.
      if (!ContainsPosition(cell) && !cells.contains(cell) && CanBuyUnheld(cell)) cells.insert(cell);
    }
  }
  return {cells.begin(), cells.end()};
}

bool FamilyEstate::CanBuyUnheld(Cell cell) const {
  // The price table has one row for each ring round the centre.
  const int ringCount = static_cast<int>(Table<cfg::TbLandTile>().DataList().size());
  // Distance counts from 0 at the centre, so with 5 rows the cells at distances 0 to 4 pass and
  // one at 5 does not. The bounds are tested before the owner and the terrain are asked about the
  // cell.
  return HexMetrics::GetDistance(CenterPos(), cell) < ringCount && !TileMapController::IsOutOfBounds(cell) &&
         !FamilyManager::Instance().IsPosHasOwner(cell) && MapBuildTerrain::CanBuyLandAt(cell);
}

// Points into the record, so adding or removing a building can invalidate the span.
std::span<const BuildUnitId> FamilyEstate::OwnedBuildingIds() const {
  const auto& ids = assets_.owned_building_ids();
  return {ids.data(), static_cast<std::size_t>(ids.size())};
}

void FamilyEstate::AddBuilding(BuildUnitId unitId) {
  if (!ContainsBuilding(unitId)) assets_.add_owned_building_ids(unitId);
}

// An id that is not listed changes nothing, and the others keep their order.
void FamilyEstate::RemoveBuilding(BuildUnitId unitId) {
  auto& ids = *assets_.mutable_owned_building_ids();
  ids.erase(std::remove(ids.begin(), ids.end(), unitId), ids.end());
}

bool FamilyEstate::ContainsBuilding(BuildUnitId unitId) const { return Contains(OwnedBuildingIds(), unitId); }

std::vector<BuildIndustryNode*> FamilyEstate::GetIndustryNodeBuildList() const {
  return CollectBuildings(OwnedBuildingIds(),
                          [](BuildUnitId id) { return BuildManager::Instance().GetIndustryNodeBuild(id); });
}

std::vector<BuildSchool*> FamilyEstate::GetSchoolBuildList() const {
  return CollectBuildings(OwnedBuildingIds(),
                          [](BuildUnitId id) { return BuildManager::Instance().GetSchoolBuild(id); });
}

std::vector<BuildResource*> FamilyEstate::GetResourceBuildList() const {
  return CollectBuildings(OwnedBuildingIds(),
                          [](BuildUnitId id) { return BuildManager::Instance().GetResourceBuild(id); });
}

std::vector<BuildProcess*> FamilyEstate::GetProcessBuildList() const {
  return CollectBuildings(OwnedBuildingIds(),
                          [](BuildUnitId id) { return BuildManager::Instance().GetProcessBuild(id); });
}

std::span<const int> FamilyEstate::UnlockedIndustryNodeIds() const {
  const auto& ids = assets_.unlocked_industry_node_ids();
  return {ids.data(), static_cast<std::size_t>(ids.size())};
}

void FamilyEstate::AddIndustryNode(int nodeId) {
  if (!Contains(UnlockedIndustryNodeIds(), nodeId)) assets_.add_unlocked_industry_node_ids(nodeId);
}

bool FamilyEstate::IsIndustryNodeUnlock(int nodeId) const {
  const auto* node = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeId);
  if (node == nullptr) return false;
  // The player has every node of this type without its being listed; any other clan, or an owner
  // who cannot be found, needs it among the unlocked ids.
  if (node->NodeType == cfg::IndustryNodeType::基础产业) {
    const Family* owner = FamilyManager::Instance().GetFamily(ownerFamilyId_);
    if (owner != nullptr && owner->IsPlayer()) return true;
  }
  return Contains(UnlockedIndustryNodeIds(), nodeId);
}

int FamilyEstate::FamilyLevelId() const { return assets_.family_level_id(); }
void FamilyEstate::SetFamilyLevelId(int levelId) { assets_.set_family_level_id(levelId); }

const cfg::FamilyLevel* FamilyEstate::GetLevelCfg() const {
  return FamilyInfluenceHelper::GetLevelCfg(FamilyLevelId());
}

int FamilyEstate::BorderColorIndex() const { return assets_.border_color_index(); }

Color FamilyEstate::GetBorderColor() const {
  const auto* row = Table<cfg::TbFamilyBorderColor>().GetOrDefault(BorderColorIndex());
  // An index without a row gives a default colour and no error. A row supplies only red, green and
  // blue, so the last component is set to 1.
  if (row == nullptr) return Color{};
  return {row->Color.R, row->Color.G, row->Color.B, 1};
}

int FamilyEstate::ServantCount() const { return assets_.servant_count(); }
void FamilyEstate::AddServant(int count) { assets_.set_servant_count(ServantCount() + count); }
int FamilyEstate::ArmyTroopCount() const { return assets_.army_troop_count(); }

RoleId FamilyEstate::GetOfficeRoleId(cfg::FamilyOfficeType office) const {
  const auto* entry = FindEntry(assets_.office_role_ids(), static_cast<int>(office));
  return entry != nullptr ? entry->value() : 0;
}

void FamilyEstate::SetOfficeRoleId(cfg::FamilyOfficeType office, RoleId roleId) {
  auto& holders = *assets_.mutable_office_role_ids();
  // A vacancy is stored as a missing entry, which GetOfficeRoleId reads back as 0, so no entry
  // with the value 0 is written here.
  if (roleId == 0) {
    RemoveEntry(holders, static_cast<int>(office));
  } else {
    EnsureEntry(holders, static_cast<int>(office)).set_value(roleId);
  }
}

}  // namespace qelmara
