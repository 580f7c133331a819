/*
 * Collects the map cells that match a query. Find picks a branch by mode, and the helpers append
 * to one list, adding nothing when handed null, so a missing family, building or role needs no
 * error path. Modes with 随机 ("random") in their name return all the candidates; no random choice
 * is made here. Origin cells are dropped just before the list is returned.
 */
#include "gameplay/map/location_list_query.h"

#include "base/ordered.h"
#include "config/tables/tb_trade_area.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using Cells = std::vector<Cell>;

// Null unless the family stands and has an estate.
const Family* Landed(FamilyId id) {
  // Ids of 0 and below stand for no family and are not looked up.
  const Family* family = id > 0 ? FamilyManager::Instance().GetFamily(id) : nullptr;
  return family != nullptr && family->HoldsLand() ? family : nullptr;
}

// The scans over all families pass each id through here, so those without land or without an NPC
// estate become null and add nothing.
const Family* LandedNpc(FamilyId id) {
  const Family* family = Landed(id);
  return family != nullptr && family->IsNpcEstate() ? family : nullptr;
}

void AddMansion(Cells& cells, const Family* family) {
  if (family != nullptr) cells.push_back(family->centerPos());
}

void AddBuild(Cells& cells, const BuildBasic* build) {
  if (build != nullptr) cells.push_back(build->pos());
}

void AddIndustryNodes(Cells& cells, const Family* family) {
  if (family == nullptr) return;
  for (const BuildIndustryNode* node : family->GetIndustryNodeBuildList()) {
    // Nodes still under construction are not offered as places.
    if (node->IsConstructionComplete()) AddBuild(cells, node);
  }
}

void AddFrontier(Cells& cells, const Family* player, const Family* neighbor) {
  // If the player were its own neighbour, the inner cells of the estate would pass the test below.
  // A null neighbor needs no check, because IsAdjacentToFamilyLand answers false for it.
  if (player == nullptr || neighbor == player) return;
  // The set fixes the order of the result whatever the order of posList, and a repeated cell
  // counts once.
  for (const Cell cell : OrderedSet<Cell>(player->posList().begin(), player->posList().end())) {
    if (MapBuildTerrain::IsAdjacentToFamilyLand(neighbor, cell)) cells.push_back(cell);
  }
}

}  // namespace

std::vector<Cell> LocationListQuery::Find(const LocationListQueryParam& param) {
  const auto& families = FamilyManager::Instance();
  const auto& builds = BuildManager::Instance();
  Cells cells;
  switch (param.mode) {
    using enum LocationQueryMode;
    case 随机Npc世家族宅位置:
      for (const Family* family : families.GetFamilies()) AddMansion(cells, LandedNpc(family->familyId()));
      break;
    case 指定Npc世家族宅位置:
      AddMansion(cells, Landed(param.inputFamilyId));
      break;
    case 随机Npc世家产业位置:
      for (const Family* family : families.GetFamilies()) AddIndustryNodes(cells, LandedNpc(family->familyId()));
      break;
    case 玩家族宅位置:
      // Taken without the Landed test, so a centre that is still at the origin is left for the
      // final erase to remove.
      AddMansion(cells, families.myFamily());
      break;
    case 随机玩家产业位置:
      AddIndustryNodes(cells, families.myFamily());
      break;
    case 随机名胜位置:
      for (const BuildHistoricScenic* site : builds.GetHistoricScenicBuildList()) AddBuild(cells, site);
      break;
    case 随机市场位置:
      // An area whose market building is not found adds nothing.
      for (const auto& area : Table<cfg::TbTradeArea>().DataList()) AddBuild(cells, builds.GetBuild(area.MarketId));
      break;
    case 指定建筑位置:
      if (param.inputBuildUnitId > 0) AddBuild(cells, builds.GetBuild(param.inputBuildUnitId));
      break;
    case 指定Npc世家产业位置:
      AddIndustryNodes(cells, LandedNpc(param.inputFamilyId));
      break;
    case 与指定世家接壤的玩家地点:
      AddFrontier(cells, families.myFamily(), Landed(param.inputFamilyId));
      break;
    case 指定Npc所在世家族宅位置:
      // The role only leads to a family, which must still hold land for its mansion to be listed.
      if (const RoleBasic* role = RoleManager::Instance().GetRole(param.inputRoleId)) {
        AddMansion(cells, Landed(role->familyId()));
      }
      break;
  }
  std::erase(cells, Cell{});  // The origin stands for no position.
  return cells;
}

}  // namespace qelmara
