/*
 * Turns an outer branch into an NPC clan with its own land, mansion and members. Secede checks the
 * branch and searches for a plot without changing anything, then works in a fixed order: prepare
 * the mansion cell, register the clan, transfer the plot, place the mansion, move the members.
 * CanCarveSecessionPlot runs the same search as a dry run. Cells are sorted before a choice is
 * made among them, so the result does not hang on the order in which the estate lists them.
 * Failures travel back as Refusal texts.
 */
#include "gameplay/branches/rebellion/outer_faction_secession_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/diagnostics/log.h"
#include "config/tables/tb_build_main.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_factory.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/dynasty_change.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/roles/role_basic.h"
#include "messages/estate/build.h"
#include "messages/family.h"

namespace qelmara {
namespace {

using Prep = OuterFactionSecessionHelper::MansionPrep;

// A seceded clan starts one rank above the humblest.
constexpr int kNewClanLevelId = 2;
constexpr int kMansionLevel = 2;
constexpr int kBuiltRound = 100;

// A strict order, as the sort requires: (1, 5) comes before (2, 0), which comes before (2, 3).
bool CellBefore(Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

std::vector<Cell> Sorted(std::vector<Cell> cells) {
  std::ranges::stable_sort(cells, CellBefore);
  return cells;
}

std::vector<Cell> Sorted(const OrderedSet<Cell>& cells) {
  return Sorted(std::vector<Cell>(cells.begin(), cells.end()));
}

}  // namespace

// Up to PrepareMansionCell nothing has been changed, so an earlier failure leaves the estate as it
// was. Callers must look at failure as well as newFamilyId, since a missing mansion gives both a
// valid id and a failure.
OuterFactionSecessionHelper::Outcome OuterFactionSecessionHelper::Secede(int factionId) {
  Family* player = BranchedFamily<Family>(nullptr);
  if (player == nullptr) return {.failure = NoPlayerTip};
  if (factionId == 0 || factionId == FamilyFactionHelper::GetOfficialFactionId(player)) {
    return {.failure = "factionId 须为外家势力"};
  }
  if (FamilyFactionHelper::GetFactionEntry(player, factionId) == nullptr) {
    return {.failure = fmt::format("找不到外家势力 {}", factionId)};
  }
  const RoleList members = FamilyFactionMemberHelper::GetAliveMembers(factionId, player);
  if (members.empty()) return {.failure = "外家势力无存活成员"};
  // The faction id doubles as a genealogy id here: the eldest of the branch's own genealogy is
  // preferred. When no living member belongs to it, the second call passes 0 and accepts anyone in
  // the branch.
  RoleBasic* leader = PickOldestMember(members, factionId);
  if (leader == nullptr) leader = PickOldestMember(members, 0);
  if (leader == nullptr) return {.failure = "无法选定族长"};

  const OrderedSet<Cell> candidates = CollectTransferCandidates(*player);
  // Tells too little land apart from land that is sufficient in number but not connected or not
  // fit for a mansion, which TryFindPlot reports below.
  if (std::ssize(candidates) < MinPlotCount) {
    return {.failure = fmt::format("可划出地块不足 {}（已排除玩家族宅格）", MinPlotCount)};
  }
  std::vector<Cell> plot;
  Cell mansionCell;
  Prep prep = Prep::Ready;
  BuildUnitId demolishUnitId = 0;
  if (!TryFindPlot(candidates, plot, mansionCell, prep, demolishUnitId)) {
    return {.failure = "找不到可落族宅的 3～6 连通地块"};
  }
  // Must run while the player still owns the cell, because PlaceBridge checks that the family it
  // is given holds it. Running before the clan is registered also means a failure here leaves no
  // clan to remove.
  if (Refusal failure = PrepareMansionCell(*player, mansionCell, prep, demolishUnitId)) return {.failure = failure};

  // The transfer addresses the new owner by family id, so the clan has to be registered before it
  // has any land.
  Family& clan = CreateNpcFamily(*leader, mansionCell);
  if (Refusal failure = TransferPlots(*player, clan, plot)) {
    // Members have not moved yet at this point, so the clan being removed has nobody in it.
    FamilyManager::Instance().UnregisterFamily(clan.familyId());
    return {.failure = failure};
  }
  // A failed mansion does not stop the secession. The land has already changed hands, so the
  // members and the leader still follow it, and the failure is handled only after that.
  const Outcome outcome{.newFamilyId = clan.familyId(), .failure = PlaceMansion(&clan, mansionCell)};
  MigrateMembers(members, outcome.newFamilyId);
  clan.SetFamilyLeader(leader->id());
  // Comes after the migration so that the branch just emptied can be cleaned up as well.
  FamilyFactionHelper::CleanupEmptyExternalFactions(player);

  if (outcome.failure) {
    LogError("[OuterFactionSecession] 划地成功但落族宅失败: {}", *outcome.failure);
    // The map and the proximity graph are refreshed on this path too, because the borders have
    // changed even without a mansion. The kind-changed event is not published here.
    MapDrawer::DrawAll();
    FamilyManager::Instance().RebuildFamilyProximityGraph();
    return outcome;
  }
  MapDrawer::DrawBorder(player->familyId(), player->posList());
  MapDrawer::DrawBorder(clan.familyId(), clan.posList());
  MapDrawer::DrawAll();
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  // Published last, so listeners find the clan with its land, mansion, members and leader in
  // place.
  Publish(FamilyKindChangedEvent{.familyId = outcome.newFamilyId, .kind = FamilyKind::NpcEstate});
  return outcome;
}

bool OuterFactionSecessionHelper::CanCarveSecessionPlot() {
  const Family* player = BranchedFamily<Family>(nullptr);
  if (player == nullptr) return false;
  const OrderedSet<Cell> candidates = CollectTransferCandidates(*player);
  if (std::ssize(candidates) < MinPlotCount) return false;
  std::vector<Cell> plot;
  Cell mansionCell;
  Prep prep = Prep::Ready;
  BuildUnitId unitId = 0;
  // The plot, cell and preparation found here are thrown away; Secede searches again when it acts.
  return TryFindPlot(candidates, plot, mansionCell, prep, unitId);
}

OrderedSet<Cell> OuterFactionSecessionHelper::CollectTransferCandidates(const Family& family) {
  OrderedSet<Cell> cells;
  // Leaving out the centre sets the smallest workable estate: four cells including the centre
  // leave three candidates, just MinPlotCount, while three cells leave two and are refused.
  const Cell centre = family.centerPos();
  for (const Cell cell : family.posList()) {
    if (cell != centre) cells.insert(cell);
  }
  return cells;
}

// Tries sizes from six down to three, and within a size walks the connected components and their
// starting cells in sorted order. A component of five cells is passed over at size six, then tried
// whole at size five, and only if that holds no mansion cell are plots of four grown from its
// different starts. When it returns false, plot is empty and the other outputs hold their
// defaults.
bool OuterFactionSecessionHelper::TryFindPlot(const OrderedSet<Cell>& candidates, std::vector<Cell>& plot,
                                              Cell& mansionCell, MansionPrep& prep, BuildUnitId& demolishUnitId) {
  plot.clear();
  mansionCell = {};
  prep = Prep::Ready;
  demolishUnitId = 0;
  const std::vector<Cell> ordered = Sorted(candidates);
  for (int size = MaxPlotCount; size >= MinPlotCount; --size) {
    // Starts afresh for each size, since a component too small for the last size may be large
    // enough for this one.
    OrderedSet<Cell> visited;
    for (const Cell seed : ordered) {
      if (visited.contains(seed)) continue;
      const std::vector<Cell> found = FloodFill(seed, candidates, visited);
      if (std::ssize(found) < size) continue;
      const OrderedSet<Cell> component(found.begin(), found.end());
      // The starting cell decides which part of a large component is taken, so another start may
      // include a cell fit for the mansion where this one did not.
      for (const Cell start : Sorted(found)) {
        const std::optional<std::vector<Cell>> grown = GrowConnected(start, component, size);
        if (!grown || std::ssize(*grown) != size) continue;
        const std::vector<Cell> candidatePlot = Sorted(*grown);
        // Resets its three outputs at the start of each call, so a rejected plot leaves nothing
        // behind for the next.
        if (!TryResolveMansionCell(candidatePlot, mansionCell, prep, demolishUnitId)) continue;
        plot = candidatePlot;
        return true;
      }
    }
  }
  return false;
}

// Breadth-first search in which one vector serves as both queue and result. The caller keeps
// visited across seeds, so later seeds of the same component are skipped.
std::vector<Cell> OuterFactionSecessionHelper::FloodFill(Cell seed, const OrderedSet<Cell>& candidates,
                                                         OrderedSet<Cell>& visited) {
  std::vector<Cell> queue{seed};
  visited.insert(seed);
  // Walks by index because push_back may reallocate the vector and would invalidate iterators.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const HexDirection direction : kHexDirections) {
      const Cell neighbour = HexMetrics::GetNeighbor(queue[next], direction);
      if (candidates.contains(neighbour) && visited.insert(neighbour).second) queue.push_back(neighbour);
    }
  }
  return queue;
}

// Takes cells breadth first until size is reached. A cell is queued only by a neighbour already
// taken, so the plot is connected wherever the growth stops. With size 3 and a start that has four
// free neighbours, it takes the start and the first two of them in sorted order.
std::optional<std::vector<Cell>> OuterFactionSecessionHelper::GrowConnected(Cell start,
                                                                            const OrderedSet<Cell>& component,
                                                                            int size) {
  std::vector<Cell> queue{start};
  OrderedSet<Cell> seen{start};
  std::vector<Cell> taken;
  for (std::size_t next = 0; next < queue.size() && std::ssize(taken) < size; ++next) {
    const Cell cell = queue[next];
    taken.push_back(cell);
    if (std::ssize(taken) >= size) break;
    std::vector<Cell> around;
    for (const HexDirection direction : kHexDirections) {
      const Cell neighbour = HexMetrics::GetNeighbor(cell, direction);
      if (component.contains(neighbour) && !seen.contains(neighbour)) around.push_back(neighbour);
    }
    // Sorting makes the growth follow cell order instead of the order of kHexDirections.
    for (const Cell neighbour : Sorted(std::move(around))) {
      // Marked when queued, not when taken, so two taken cells sharing a neighbour cannot queue it
      // twice.
      seen.insert(neighbour);
      queue.push_back(neighbour);
    }
  }
  // The queue ran dry because the start can reach fewer than size cells.
  if (std::ssize(taken) != size) return std::nullopt;
  return taken;
}

// Makes three passes over the sorted plot, from the least intrusive to the last resort: a free
// buildable cell, then a building to pull down, then water to bridge. It only picks the cell and
// the preparation; PrepareMansionCell carries it out.
bool OuterFactionSecessionHelper::TryResolveMansionCell(const std::vector<Cell>& plot, Cell& mansionCell,
                                                        MansionPrep& prep, BuildUnitId& demolishUnitId) {
  mansionCell = {};
  prep = Prep::Ready;
  demolishUnitId = 0;
  const std::vector<Cell> cells = Sorted(plot);
  for (const Cell cell : cells) {
    if (!IsEmptyBuildable(cell)) continue;
    mansionCell = cell;
    return true;
  }
  const BuildManager& builds = BuildManager::Instance();
  // The kind is the outer loop, so priority beats position: a 自然造物 on the last cell is chosen
  // before a 原料建筑 on the first.
  for (const cfg::BuildType kind : DemolishPriority) {
    for (const Cell cell : cells) {
      const BuildBasic* building = builds.GetSurfaceBuild(cell);
      const cfg::BuildMain* row =
          building != nullptr ? Table<cfg::TbBuildMain>().GetOrDefault(building->buildId()) : nullptr;
      // Cells without a building, or whose building has no table row, are never offered for
      // demolition.
      if (row == nullptr || row->BuildType != kind) continue;
      mansionCell = cell;
      prep = Prep::Demolish;
      demolishUnitId = building->unitId();
      return true;
    }
  }
  for (const Cell cell : cells) {
    if (!MapBuildTerrain::IsBridgeableWater(cell) || builds.ExistBridgeAt(cell) || builds.ExistSurfaceBuild(cell)) {
      continue;
    }
    mansionCell = cell;
    prep = Prep::Bridge;
    return true;
  }
  return false;
}

bool OuterFactionSecessionHelper::IsEmptyBuildable(Cell cell) {
  return !BuildManager::Instance().ExistSurfaceBuild(cell) && MapBuildTerrain::IsBuildableSurface(cell);
}

// An empty Refusal means the cell was prepared. demolishUnitId matters only for Demolish.
Refusal OuterFactionSecessionHelper::PrepareMansionCell(Family& player, Cell mansionCell, MansionPrep prep,
                                                        BuildUnitId demolishUnitId) {
  switch (prep) {
    case Prep::Ready:
      return {};
    case Prep::Bridge:
      if (PlaceBridge(&player, mansionCell)) return {};
      return fmt::format("水面铺浮桥失败 pos=({}, {})", mansionCell.x, mansionCell.y);
    case Prep::Demolish:
      if (MapProtocol::DeleteBuild(demolishUnitId)) return {};
      return fmt::format("拆除建筑失败 unitId={}", demolishUnitId);
  }
  // Reached only by a value outside the enum, as the three cases above return.
  return "未知族宅预处理";
}

int OuterFactionSecessionHelper::GetBridgeTemplateId() {
  // The first row of this kind in the table is the bridge that gets built, so table order matters.
  // Without such a row the result is 0, which PlaceBridge turns into a failure.
  const auto& bridges = Table<cfg::TbBuildMain>().GetDataListBybuild_type(cfg::BuildType::水面基建);
  return bridges.empty() ? 0 : bridges.front()->Id;
}

bool OuterFactionSecessionHelper::PlaceBridge(Family* family, Cell cell) {
  // Here a building of either kind blocks the cell, through ExistBuild, not only one on the
  // surface. The owner is the player during preparation and the new clan when PlaceMansion calls.
  if (family == nullptr || !family->ExistPos(cell) || BuildManager::Instance().ExistBuild(cell) ||
      !MapBuildTerrain::IsBridgeableWater(cell)) {
    return false;
  }
  const int bridgeId = GetBridgeTemplateId();
  if (bridgeId == 0) return false;
  PlaceFinishedBuilding(*family, cell, bridgeId, 1, 0);
  return true;
}

// Writes the building record directly as complete, then lists its id with the family and syncs the
// map cell. It does no checks of its own, so callers must have settled ownership and terrain.
void OuterFactionSecessionHelper::PlaceFinishedBuilding(Family& family, Cell cell, int buildId, int level,
                                                        int buildRound) {
  BuildManager& builds = BuildManager::Instance();
  msg::BuildInfo record;
  record.set_unit_id(builds.GetNextID());
  record.set_build_id(buildId);
  *record.mutable_pos() = FromCell(cell);
  record.set_flip_x(false);
  record.set_level(level);
  record.set_has_build_round(buildRound);
  record.set_family_id(family.familyId());
  // Read before the record is moved into the component, since its contents cannot be relied on
  // afterwards.
  const BuildUnitId unitId = record.unit_id();
  builds.buildInfoComponent().AddBuildInfo(std::move(record));
  FamilyManager::Instance().AddBuild(family.familyId(), unitId);
  MapDrawer::SyncBuildCell(cell);
}

Family& OuterFactionSecessionHelper::CreateNpcFamily(RoleBasic& leader, Cell mansionCell) {
  GenealogyManager& books = GenealogyManager::Instance();
  GenealogyBook* book = leader.genealogyId() != 0 ? books.Get(leader.genealogyId()) : nullptr;
  // A leader without a usable genealogy gets a personal one. The result may still be null, which
  // the code below allows for.
  if (book == nullptr) book = books.EnsurePersonalGenealogy(&leader);
  const FamilyId id = FamilyManager::Instance().GetNextId();
  if (book != nullptr) {
    // Only blanks are filled in: an existing root or surname of the book is kept.
    if (book->rootRoleId() == 0) book->SetRootRoleId(leader.id());
    if (book->surname().empty() && !leader.surname().empty()) book->SetSurname(leader.surname());
  }

  msg::FamilyInfo info;
  msg::LandedFamilyProfile& landed = *info.mutable_landed();
  *landed.mutable_npc() = FamilyFactory::CreateDefaultNpcFamilyInfo();
  // Works on the default NPC data set just above. Assigning the defaults after this call would
  // overwrite what it applied.
  landed.set_tradition_id(DynastyChange::ApplyRandomNpcPresentation(*landed.mutable_npc()));
  msg::EstateAssets& estate = *landed.mutable_estate();
  *estate.mutable_center_pos() = FromCell(mansionCell);
  estate.set_family_level_id(kNewClanLevelId);
  estate.set_border_color_index(DynastyChange::PickUnusedBorderColor());
  estate.set_servant_count(0);
  OrderedSet<int> industries;
  for (const int node : TradeComponent::GetNpcIndustryNodePool(mansionCell)) {
    // Keeps the first of repeated nodes: a pool of 3, 5, 3 unlocks 3 and 5.
    if (industries.insert(node).second) estate.add_unlocked_industry_node_ids(node);
  }
  info.set_id(id);
  info.set_kind(msg::FamilyKind::FAMILY_KIND_NPC_ESTATE);
  info.set_surname(leader.surname().empty() ? "佚" : leader.surname());
  info.set_leader_id(leader.id());
  // This id lets HasActiveWarForGenealogy find the clan again when the branch is considered for
  // another rising.
  info.set_official_genealogy_id(leader.genealogyId());

  Family& clan = FamilyManager::Instance().RegisterFamily(FamilyFactory::FromProto(std::move(info)));
  NpcClanDevelopmentPass::InitAspirationIfNeeded(&clan);
  return clan;
}

// Stops at the first cell that fails and names it in the refusal. An empty result means the whole
// plot has moved.
Refusal OuterFactionSecessionHelper::TransferPlots(Family& player, Family& newFamily, const std::vector<Cell>& plot) {
  for (const Cell cell : Sorted(plot)) {
    if (!player.ExistPos(cell)) return fmt::format("划地时地块已不属玩家 pos=({}, {})", cell.x, cell.y);
    if (!MapProtocol::TransferPosToNpcFamily(newFamily.familyId(), cell)) {
      return fmt::format("划地失败 pos=({}, {})", cell.x, cell.y);
    }
  }
  return {};
}

Refusal OuterFactionSecessionHelper::PlaceMansion(Family* family, Cell mansionCell) {
  if (family == nullptr || !family->ExistPos(mansionCell)) return "新家族未拥有族宅格";
  if (BuildManager::Instance().ExistSurfaceBuild(mansionCell)) return "族宅格仍有地表建筑";
  // Ground that cannot be built on is accepted only if it is water still without a bridge. The
  // bridge then goes up in the new clan's name before the mansion.
  if (!MapBuildTerrain::IsBuildableSurface(mansionCell)) {
    if (!MapBuildTerrain::IsBridgeableWater(mansionCell) || BuildManager::Instance().ExistBridgeAt(mansionCell)) {
      return "族宅格不可建";
    }
    if (!PlaceBridge(family, mansionCell)) return "族宅格铺浮桥失败";
  }
  PlaceFinishedBuilding(*family, mansionCell, GlobalDefines::BUILD_POOR_HOUSE_ID, kMansionLevel, kBuiltRound);
  return {};
}

void OuterFactionSecessionHelper::MigrateMembers(const RoleList& members, FamilyId newFamilyId) {
  for (RoleBasic* member : members) {
    if (member != nullptr && !member->isDead()) member->SetFamily(newFamilyId);
  }
}

// With ages 60, 60 and 55 and ids 9, 4 and 1, the member with id 4 is picked. Returns null when
// nobody alive matches, which makes Secede try again without the genealogy.
RoleBasic* OuterFactionSecessionHelper::PickOldestMember(const RoleList& members, int genealogyId) {
  RoleBasic* oldest = nullptr;
  for (RoleBasic* member : members) {
    if (member == nullptr || member->isDead() || (genealogyId != 0 && member->genealogyId() != genealogyId)) continue;
    if (oldest == nullptr || member->yearAge() > oldest->yearAge() ||
        (member->yearAge() == oldest->yearAge() && member->id() < oldest->id())) {
      oldest = member;
    }
  }
  return oldest;
}

}  // namespace qelmara
