/*
 * Finds occupied, storable buildings recorded to another family and, once the player confirms,
 * deletes them and refunds their copper price. The prompt shows a forecast from CollectPreview;
 * its confirm callback runs ExecuteCleanup, which collects the targets afresh and reports what was
 * really removed. Bridges need care in both steps, because what stands on one decides whether it
 * can go.
 */
#include "gameplay/buildings/abnormal_build_cleanup_protocol.h"

#include <fmt/format.h>
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_build_main.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/map_protocol.h"

namespace qelmara {

namespace {

constexpr char kNothingFound[] = "未发现需要清理的异常建筑。";

bool IsAbnormal(const BuildBasic& build) {
  // Family id 0 does not count as foreign, so a building without an owner is left alone.
  const bool isForeign = build.familyId() != 0 && build.familyId() != FamilyManager::Instance().myFamilyId();
  return build.unitId() != 0 && isForeign && build.IsOccupied() && MapProtocol::IsStorableBuildType(build.buildType());
}

// Deleting a bridge takes with it whatever stands on it.
const BuildBasic* FindCarriedBuild(const BuildBasic& build) {
  // Null means that nothing is carried, either because this is no bridge or because the surface
  // above it is free.
  if (build.buildType() != cfg::BuildType::水面基建) return nullptr;
  return BuildManager::Instance().GetSurfaceBuild(build.pos());
}

}  // namespace

std::vector<AbnormalBuildCleanupProtocol::AbnormalTarget> AbnormalBuildCleanupProtocol::CollectTargets() {
  std::vector<AbnormalTarget> targets;
  for (const BuildBasic* build : BuildManager::Instance().buildInfoComponent().GetBuilds()) {
    if (!IsAbnormal(*build)) continue;
    // The price is noted while the building still exists, as the refund is added up after its
    // deletion.
    targets.push_back({build->unitId(), build->buildType(), BuildUtils::GetCopperAmount(build->mainCfg()->BuildCost)});
  }
  return targets;
}

AbnormalBuildCleanupProtocol::CleanupPreview AbnormalBuildCleanupProtocol::CollectPreview() {
  CleanupPreview preview;
  for (const AbnormalTarget& target : CollectTargets()) {
    ++preview.count;
    const BuildBasic* carried = FindCarriedBuild(*BuildManager::Instance().GetBuild(target.unitId));
    // A bridge stays if what it carries is not itself a target, so its price is left out although
    // it is counted. A 200 copper bridge under a 500 copper target adds up to 700, since both go;
    // under a building that stays, the bridge adds 0.
    const bool willStay = carried != nullptr && !IsAbnormal(*carried);
    if (!willStay) preview.copperAmount = SaturatingAdd(preview.copperAmount, target.copperAmount);
  }
  return preview;
}

// True means that the dialog was raised, not that anything was cleaned up.
bool AbnormalBuildCleanupProtocol::PromptCleanupFromSettings() {
  const CleanupPreview preview = CollectPreview();
  if (!preview.HasTargets()) return Refuse(kNothingFound);

  const std::string content =
      fmt::format("检测到本族领地内有 {0} 座其他家族的异常建筑。\n\n", preview.count) +
      fmt::format("清理后将全额返还这些建筑的初始建造费用，共计 {0} 铜币。\n\n", preview.copperAmount) +
      "是否确认清理？";
  NotifyManager::Instance().Notify("异常建筑清理", content, "取消", "确认清理", [] { ExecuteCleanup(); });
  return true;
}

bool AbnormalBuildCleanupProtocol::ExecuteCleanup() {
  // Collected again because the map may have changed while the dialog was open.
  std::vector<AbnormalTarget> targets = CollectTargets();
  if (targets.empty()) return Refuse(kNothingFound);
  // Whatever stands on a bridge must be deleted before the bridge's turn comes, or the check below
  // would find it and keep the bridge.
  SortBy(targets, [](const AbnormalTarget& target) { return GetDeleteOrder(target.buildType); });

  int removed = 0;
  int refund = 0;
  for (const AbnormalTarget& target : targets) {
    // Looked up by id on each pass, since an earlier step of this loop may have removed the
    // building.
    const BuildBasic* build = BuildManager::Instance().GetBuild(target.unitId);
    if (build == nullptr) continue;
    if (FindCarriedBuild(*build) != nullptr) {
      // A bridge still in use only has its owner synced; it adds nothing to the count or the
      // refund.
      MapProtocol::SyncBuildOwnerByPos(target.unitId);
    } else if (MapProtocol::DeleteBuild(target.unitId)) {
      ++removed;
      refund = SaturatingAdd(refund, target.copperAmount);
    }
  }
  if (refund > 0) ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, refund);
  ShowTips(fmt::format("已清理 {0} 座异常建筑，返还 {1} 铜币。", removed, refund));
  return true;
}

}  // namespace qelmara
