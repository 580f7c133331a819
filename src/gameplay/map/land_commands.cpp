// MapProtocol's commands on land, and on the buildings that change hands with it.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "config/tables/tb_land_tile.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/family_vassal_helper.h"

namespace qelmara {
namespace {

// A limit below 1 is no limit.
bool IsAtPlotLimit(const Family& family) {
  // Being over the limit counts as being at it, since TransferPos adds cells without asking.
  // Families other than the player's are not limited here.
  const int limit = family.GetOwnPlotLimit();
  return family.IsPlayer() && limit >= 1 && std::ssize(family.posList()) >= limit;
}

}  // namespace

// The id stored on the building comes first; the families' records are asked only when it is 0. A
// result of 0 means no owner.
FamilyId MapProtocol::ResolveBuildFamilyId(const BuildBasic& build) {
  return build.familyId() != 0 ? build.familyId()
                               : FamilyManager::Instance().IsBuildHasOwner(build.unitId()).value_or(0);
}

// Makes a building follow the owner of the land beneath it, so the land must have changed hands
// before the call. If nobody owns the cell, the building ends with family 0.
void MapProtocol::SyncBuildOwnerByPos(BuildUnitId unitId) {
  BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
  if (build == nullptr) return;
  auto& families = FamilyManager::Instance();
  const FamilyId owner = families.IsPosHasOwner(build->pos()).value_or(0);
  // Leaving early when the owner is unchanged keeps the steward in place.
  if (build->familyId() == owner) return;

  // The steward stays with their own clan: kept on, they would run a building that its new owner knows nothing of.
  if (const auto host = BuildStewardHost::Resolve(unitId); host != nullptr && host->hasLeader()) {
    BuildProtocol::ClearLeaderHeldByRole(host->leaderId());
  }
  // RemoveBuild needs the old id, so it runs before SetFamilyId overwrites it.
  if (build->familyId() != 0) families.RemoveBuild(build->familyId(), unitId);
  build->SetFamilyId(owner);
  if (owner != 0) families.AddBuild(owner, unitId);
}

// A bridge and a building standing on it share one cell, and both have to follow the land.
void MapProtocol::SyncBuildOwnerByPos(Cell cell) {
  const auto& builds = BuildManager::Instance();
  for (const BuildBasic* build : {builds.GetSurfaceBuild(cell), builds.GetBridgeBuild(cell)}) {
    if (build != nullptr) SyncBuildOwnerByPos(build->unitId());
  }
}

// The checks all come before the payment, and the estate changes only once that succeeds. The
// price depends on the distance from the family's centre: a cell 3 steps away is priced by row 3,
// and a distance with no row is out of range.
bool MapProtocol::BuyPos(FamilyId familyId, Cell cell) {
  Family* family = FamilyManager::Instance().GetFamily(familyId);
  if (family == nullptr) return Refuse("家族不存在，购地失败");
  const auto* ring = Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family->centerPos(), cell));
  if (ring == nullptr) return Refuse("超出购地范围");
  if (!MapBuildTerrain::CanBuyLandAt(cell)) return Refuse("海面不可购买");
  // A cell the family already holds skips the limit, so that the ownership refusal below can name
  // the real reason.
  if (!family->ExistPos(cell) && IsAtPlotLimit(*family)) return Refuse(PlotLimitTip);
  if (const auto owner = FamilyManager::Instance().IsPosHasOwner(cell)) {
    return Refuse(owner == familyId ? "该地块已属于本族" : "该地块已有归属，无法购买");
  }
  if (!ItemProtocol::TryPay({ring->Consume.ItemId, ring->Consume.NeedCount})) return false;

  family->AddPos(cell);
  // Needs the cell in the family's list already, because it looks the owner up by position.
  SyncBuildOwnerByPos(cell);
  MapDrawer::DrawFamily(family);
  PlayRewardSound();
  ShowTips("购买地块成功");
  Publish(MapGridEvent{});
  return true;
}

// An empty result is not proof that land is on offer: it is also given when the player has no
// family or no estate.
Refusal MapProtocol::NoLandForSaleReason() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !family->HasEstate()) return std::nullopt;
  if (IsAtPlotLimit(*family)) return PlotLimitTip;
  if (family->GetNeighbors().empty()) return "领地四周已无可购之地";
  return std::nullopt;
}

std::string MapProtocol::LandForSaleLine() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || NoLandForSaleReason()) return {};
  const std::vector<Cell> offered = family->GetNeighbors();
  std::optional<int> lowest;
  bool oneRing = true;
  for (const Cell cell : offered) {
    const auto* ring = Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family->centerPos(), cell));
    // BuyPos refuses a cell at such a distance, so it has no price to compare.
    if (ring == nullptr) continue;
    // Compared before lowest is updated. Prices of 300, 200 and 300 leave lowest at 200 and
    // oneRing false, so the line ends in 起 ("from"). Despite its name the flag follows prices: two
    // rings that cost the same keep it true.
    if (lowest && *lowest != ring->Consume.NeedCount) oneRing = false;
    lowest = lowest ? std::min(*lowest, ring->Consume.NeedCount) : ring->Consume.NeedCount;
  }
  if (!lowest) return {};
  // The cells may lie far from where the player looks, so the line says that they exist and what they cost.
  return "四周有" + std::to_string(offered.size()) + "块地可购，每块" + std::to_string(*lowest) + "铜币" +
         (oneRing ? "" : "起");
}

// Empty unless the player's estate is at its limit. Otherwise it gives the count and the limit,
// then the ways to raise it that are open at the moment.
std::string MapProtocol::PlotLimitLine() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !family->HasEstate() || !IsAtPlotLimit(*family)) return {};
  std::vector<std::string> ways;
  if (FamilyInfluenceHelper::GetNextFamilyLevelId(family->level()) != 0) ways.emplace_back("提升门第、威望");
  for (const cfg::FamilyOffice& office : Table<cfg::TbFamilyOffice>().DataList()) {
    // The best land bonus the office can give, whoever holds it. With bonuses of 2 and 5 this is
    // 5: a vacant office suggests an appointment, a holder giving 2 suggests a better one, and a
    // holder giving 5 adds nothing to the list.
    int most = 0;
    for (const cfg::FamilyOfficeBonus& bonus : Table<cfg::TbFamilyOfficeBonus>().DataList()) {
      if (bonus.OfficeType == office.OfficeType && bonus.EffectType == cfg::FamilyOfficeEffectType::土地上限增加)
        most = std::max(most, bonus.AddValue);
    }
    if (most < 1) continue;
    const cfg::FamilyOfficeBonus* held = FamilyOfficeHelper::GetActiveBonus(family, office.OfficeType);
    if (FamilyOfficeHelper::IsOfficeVacant(family, office.OfficeType)) {
      ways.push_back("委任" + office.Name);
    } else if (held == nullptr || held->AddValue < most) {
      ways.push_back("改任更有才干的" + office.Name);
    }
  }
  if (ItemManager::Instance().GetCount(GlobalDefines::item_地契_ID) > 0) ways.emplace_back("使用库中地契");
  std::string line = "地块已达上限（" + std::to_string(family->posList().size()) + "/" +
                     std::to_string(family->GetOwnPlotLimit()) + "）";
  if (ways.empty()) return line + "，已无从再增";
  line += "：";
  // The joiner goes before each entry but the first, so two ways read as one, 或 ("or"), the other.
  for (std::size_t i = 0; i < ways.size(); ++i) line += (i == 0 ? "" : "，或") + ways[i];
  return line + "，可增上限";
}

// Moves a cell between two different families that both hold land. Price, distance and plot limit
// are not consulted. Invalid requests return false without a message; only the vassal rule tells
// the player why.
bool MapProtocol::TransferPos(FamilyId fromFamilyId, FamilyId toFamilyId, Cell cell) {
  if (fromFamilyId == toFamilyId || fromFamilyId <= 0 || toFamilyId <= 0) return false;
  auto& families = FamilyManager::Instance();
  Family* from = families.GetFamily(fromFamilyId);
  Family* to = families.GetFamily(toFamilyId);
  if (from == nullptr || to == nullptr || !from->HoldsLand() || !to->HoldsLand()) return false;
  // Ring distances are measured from the centre, so that cell stays with its family.
  if (!from->ExistPos(cell) || cell == from->centerPos()) return false;
  // Concerns only land that the player's family would give up to its own vassal.
  if (from == families.myFamily() && FamilyVassalHelper::IsVassalOfPlayer(to)) return Refuse("附庸不得侵占宗主土地");

  // Both lists change before the rest runs: the building sync looks the owner up by position, and
  // each border is drawn from its family's list.
  from->RemovePos(cell);
  to->AddPos(cell);
  SyncBuildOwnerByPos(cell);
  MapDrawer::DrawFamily(from);
  MapDrawer::DrawFamily(to);
  families.RebuildFamilyProximityGraph();
  Publish(MapGridEvent{});
  return true;
}

bool MapProtocol::TransferPosToMyFamily(FamilyId fromFamilyId, Cell cell) {
  return TransferPos(fromFamilyId, FamilyManager::Instance().myFamilyId(), cell);
}

bool MapProtocol::TransferPosToNpcFamily(FamilyId toFamilyId, Cell cell) {
  return TransferPos(FamilyManager::Instance().myFamilyId(), toFamilyId, cell);
}

}  // namespace qelmara
