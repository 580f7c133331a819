// MapProtocol's commands on buildings: placing, moving, demolishing and storing.

#include <algorithm>
#include <ranges>

#include "base/rounding.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_resource_main.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_info_factory.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"

namespace qelmara {
namespace {

using cfg::BuildType;

constexpr int kNewBuildInfluence = 5;

bool IsIndustry(BuildType type) {
  return type == BuildType::产业节点 || type == BuildType::原料建筑 || type == BuildType::加工建筑;
}

// IsStorableBuildType builds on this too, so a type added here also becomes storable.
bool EarnsInfluence(BuildType type) { return IsIndustry(type) || type == BuildType::学堂; }

std::string Highlighted(const std::string& name) { return "<color=#3FA572>" + name + "</color>"; }

// The registry gives every other type its empty component.
void NameNode(msg::BuildInfo& record) {
  const std::string name = IndustryNodeNameGenerator::GenerateUniqueNodeName();
  record.mutable_industry_node_component()->set_prefix_name(name);
  // The name is registered as soon as it is given, and ReleaseNode takes it out again when the
  // node is demolished.
  BuildProtocol::AddIndustryNodePrefixName(name);
}

void CelebrateNewBuild(FamilyId familyId, const cfg::BuildMain& row, bool fromStorage) {
  // A building from storage, or one whose BuildTurn is below 1, is announced as finished; any
  // other as only begun.
  std::string tip = Highlighted(row.Name) + (fromStorage || row.BuildTurn < 1 ? "修建完成" : "开始修建了");
  Family* player = FamilyManager::Instance().myFamily();
  // Placing from storage earns nothing, so storing a building and setting it down again cannot
  // gain influence repeatedly.
  if (!fromStorage && player != nullptr && player->familyId() == familyId && EarnsInfluence(row.BuildType)) {
    // At the cap the building is told alone.
    const bool capped = !player->DescribeInfluenceCap().empty();
    // The cap was read before this call, because the gain may itself reach the cap and should
    // still be told.
    player->ModifyInfluence(kNewBuildInfluence);
    if (!capped) tip += fmt::format("，获得 {0} 点家族威望", kNewBuildInfluence);
  }
  ShowTips(tip);
  PlayRewardSound();
}

void ReleaseNode(BuildUnitId unitId) {
  const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  if (node == nullptr) return;
  // The name is copied before the leader is removed, so the last step does not depend on the node
  // any more.
  const std::string name = node->prefixName();
  if (node->hasLeader()) BuildProtocol::RemoveLeader(unitId, node->leaderId());
  if (!name.empty()) BuildProtocol::RemoveIndustryNodePrefixName(name);
}

void Unregister(const BuildBasic& build, FamilyId familyId) {
  // The event and the cell are copied out first, because the building's record is removed below
  // and both are needed after that.
  const BuildRemovedEvent removed{build.unitId(), build.buildId(), build.buildType()};
  const Cell cell = build.pos();
  if (familyId != 0) FamilyManager::Instance().RemoveBuild(familyId, removed.buildUnitId);
  BuildManager::Instance().buildInfoComponent().RemoveBuildInfo(removed.buildUnitId);
  MapDrawer::SyncBuildCell(cell);
  // Published last, so listeners find the building already gone from the family, the registry and
  // the map.
  Publish(removed);
}

}  // namespace

// Gives a reason only if the player's family has an estate and every one of its cells refuses this
// building. One cell that accepts it is enough for an empty answer.
Refusal MapProtocol::NoRoomReason(int buildId) {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !family->HasEstate()) return std::nullopt;
  const MapManager& map = MapManager::Instance();
  if (std::ranges::any_of(family->posList(), [&](Cell cell) { return !map.GetBuildBlockReason(buildId, cell); }))
    return std::nullopt;
  // Land for sale is the way out; without it only a cell that is cleared.
  const Refusal noLand = NoLandForSaleReason();
  // An empty refusal means that land is for sale, so the advice is to buy. Otherwise the text
  // tells whether the plot limit or the lack of land around is to blame, and suggests storing or
  // demolishing.
  if (!noLand) {
    const std::string forSale = LandForSaleLine();
    return std::string(NoRoomTip) + "，请先在「更多」里点「买地」购买土地" +
           (forSale.empty() ? "" : "（" + forSale + "）");
  }
  return std::string(NoRoomTip) + "，" + (*noLand == PlotLimitTip ? "地块也已达上限" : "四周亦无可购之地") +
         "：可贮存或拆除旧建筑，腾出空地";
}

Refusal MapProtocol::NewBuildLockRefusal(int buildId) {
  // A stored copy can be placed even while its science is locked.
  if (BuildManager::Instance().GetStoredBuildCount(buildId) > 0) return std::nullopt;
  return ScienceHelper::BuildLockRefusal(buildId);
}

// Every refusal comes before anything is taken from storage or paid, so a refused building costs
// nothing.
bool MapProtocol::AddBuild(FamilyId familyId, Cell cell, int buildId, bool flipX) {
  if (const auto reason = MapManager::Instance().GetBuildBlockReason(buildId, cell)) return Refuse(*reason);
  const cfg::BuildMain& row = *ConfigUtils::GetBuildMainCfg(buildId);
  const BuildType type = row.BuildType;
  if (type == BuildType::原料建筑 && Table<cfg::TbBuildingResourceMain>().GetOrDefault(buildId) == nullptr) {
    return Refuse("原料建筑配置不存在");
  }
  auto& builds = BuildManager::Instance();
  const Family* mine = FamilyManager::Instance().myFamily();
  // The science lock binds only the player's family.
  if (mine != nullptr && mine->familyId() == familyId) {
    if (const Refusal lock = NewBuildLockRefusal(buildId)) return Refuse(*lock);
  }
  // Storage is tried before payment. A stored building is placed free, at its old level and
  // already complete; a bought one starts at level 1. If the payment fails, nothing has been
  // placed.
  const std::optional<int> storedLevel = builds.TryConsumeHighestStoredBuild(buildId);
  if (!storedLevel && !ItemProtocol::TryPay(row.BuildCost)) return false;

  // A new building has no owner until its cell gives it one.
  const FamilyId owner = FamilyManager::Instance().IsPosHasOwner(cell).value_or(0);
  const BuildUnitId unitId =
      PlaceNewBuild(owner, cell, buildId, storedLevel.value_or(1), flipX, storedLevel.has_value());
  CelebrateNewBuild(familyId, row, storedLevel.has_value());
  // The node is registered by now, so a listener can look it up by its id.
  if (type == BuildType::产业节点) Publish(IndustryNodePlaceEvent{unitId});
  return true;
}

BuildUnitId MapProtocol::PlaceNewBuild(FamilyId owner, Cell cell, int buildId, int level, bool flipX, bool built) {
  const BuildType type = ConfigUtils::GetBuildType(buildId);
  auto& builds = BuildManager::Instance();
  const BuildUnitId unitId = builds.GetNextID();
  msg::BuildInfo record = MakeBuildInfo(unitId, buildId, level, flipX, cell, built);
  if (type == BuildType::产业节点) NameNode(record);
  record.set_family_id(owner);
  // The record is moved away here, so its name and family must be set before this line.
  builds.buildInfoComponent().AddBuildInfo(std::move(record));
  if (owner != 0) FamilyManager::Instance().AddBuild(owner, unitId);

  // These notices follow the registration, so the building can already be found by its id when
  // they run.
  if (type == BuildType::加工建筑) BuildProtocol::NotifyProcessBuilt(unitId);
  if (type == BuildType::原料建筑) BuildProtocol::NotifyResourceBuilt(unitId);
  MapDrawer::SyncBuildCell(cell);
  return unitId;
}

void MapProtocol::ChangeBuildPos(Cell oldCell, Cell newCell, bool flipX) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(oldCell);
  if (build == nullptr) return;
  BuildManager::Instance().buildInfoComponent().ChangeBuildPos(oldCell, newCell, flipX);
  // Ownership is synced after the move, since it depends on the cell where the building now
  // stands.
  SyncBuildOwnerByPos(build->unitId());
  MapDrawer::SyncBuildCell(oldCell);
  MapDrawer::SyncBuildCell(newCell);
}

// The refund is added to, not set, so the caller must start it at zero. A base worth 100 that
// carries a building worth 50 yields 150.
bool MapProtocol::DeleteBuild(BuildUnitId unitId, bool playSound, std::int64_t* refund) {
  auto& builds = BuildManager::Instance();
  const BuildBasic* build = builds.GetBuild(unitId);
  if (unitId == 0 || build == nullptr || build->mainCfg() == nullptr) return false;
  // The family and the residual value are worked out while the building is still whole, before any
  // of the clean-up below.
  const FamilyId familyId = ResolveBuildFamilyId(*build);
  const BuildType type = build->buildType();
  if (refund != nullptr) *refund += BuildUtils::CalcDemolishResidualCopper(build);

  if (type == BuildType::产业节点) {
    ReleaseNode(unitId);
  } else if (type == BuildType::学堂) {
    ClearSchoolStaffBeforeRemove(unitId);
  } else if (type == BuildType::水面基建) {
    // Whatever stands on a water base goes first, through this same method: silently, and with its
    // value added to the same refund.
    if (const auto* carried = builds.GetSurfaceBuild(build->pos())) DeleteBuild(carried->unitId(), false, refund);
  }

  // Raw material and processing buildings are removed by BuildProtocol's own demolitions; all
  // other types go through Unregister.
  if (type == BuildType::原料建筑) {
    BuildProtocol::DemolishResourceBuild(familyId, unitId);
  } else if (type == BuildType::加工建筑) {
    // The building is looked up afresh after the clean-up above, and unregistered only if it is
    // still there.
    BuildProtocol::DemolishProcessBuild(familyId, unitId);
  } else if (const BuildBasic* standing = builds.GetBuild(unitId)) {
    Unregister(*standing, familyId);
  }
  if (playSound) PlayRewardSound();
  return true;
}

bool MapProtocol::DeleteBuildByPlayerEdit(Cell cell) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(cell);
  std::int64_t refund = 0;
  if (build == nullptr || !DeleteBuild(build->unitId(), true, &refund)) return false;
  if (refund > 0) {
    // The refund is summed in 64 bits, so a sum too large for an int is held at the limit instead
    // of wrapping round.
    ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, SaturateToInt(refund));
    ShowTips("拆除返还 " + MiscUtils::FormatThousands(refund) + EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID));
  }
  return true;
}

bool MapProtocol::StoreBuildByPlayerEdit(Cell cell) {
  auto& builds = BuildManager::Instance();
  const BuildBasic* build = builds.GetBuild(cell);
  if (build == nullptr) return Refuse("此处没有可贮存的建筑");
  if (!builds.ExistBuildBelongToPlayer(cell)) return Refuse("只能贮存本族建筑");
  const cfg::BuildMain* row = build->mainCfg();
  if (row == nullptr || !IsStorableBuildType(row->BuildType)) return Refuse("该建筑无法贮存");
  if (!build->IsConstructionComplete()) return Refuse("建筑尚未修建完成，无法贮存");

  // The level is read before the deletion, since it is needed afterwards to store the building.
  // AddBuild later brings the building back at this level.
  const int level = build->level();
  // No refund is passed, so storing returns no copper: the building itself is kept.
  if (!DeleteBuild(build->unitId(), false)) return false;
  builds.AddStoredBuild(row->Id, level);
  ShowTips(Highlighted(row->Name) + "贮存成功");
  PlayRewardSound();
  return true;
}

bool MapProtocol::ClearSurfaceBuildAt(Cell cell) {
  const BuildBasic* build = BuildManager::Instance().GetSurfaceBuild(cell);
  // False means either that nothing stands on the surface or that it is not an industry building,
  // which is left in place.
  return build != nullptr && IsIndustry(build->buildType()) && DeleteBuild(build->unitId());
}

void MapProtocol::ClearSchoolStaffBeforeRemove(BuildUnitId unitId) {
  const BuildBasic* school = BuildManager::Instance().GetBuild(unitId);
  if (school == nullptr) return;
  // Each release edits the school's lists, so walk a copy.
  const auto staff = school->mainInfo().school_component();
  for (const RoleId teacher : staff.teacher_id_list()) {
    // An id of 0 is skipped here and among the students, as it names no one to release.
    if (teacher != 0) SchoolProtocol::ClearTeacherHeldByRole(teacher);
  }
  for (const RoleId student : staff.student_id_list() | std::views::reverse) {
    if (student != 0) SchoolProtocol::ClearStudentHeldByRole(student);
  }
}

bool MapProtocol::IsStorableBuildType(BuildType type) {
  // Storable are the three industry types, the school, 自然造物 and 水面基建; the last two earn no
  // influence when built.
  return EarnsInfluence(type) || type == BuildType::自然造物 || type == BuildType::水面基建;
}

}  // namespace qelmara
