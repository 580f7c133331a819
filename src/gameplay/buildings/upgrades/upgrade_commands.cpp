/*
 * Carries out upgrades and demolitions and announces them as events. An upgrade runs the check,
 * then the purchase, then publishes; a failure in either step publishes nothing. Both kinds of
 * demolition share one template and differ in the building type and in the event sent at the end.
 */
#include "gameplay/buildings/build_protocol.h"

#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_resource_main.h"
#include "core/event_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/upgrades/level_purchase.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/map_drawer.h"

namespace qelmara {

namespace {

template <typename Event, typename Build>
void Demolish(FamilyId familyId, const Build* build) {
  if (build == nullptr) return;
  // The ids, type and cell are copied while the building still exists, because nothing after the
  // removal may read the pointer.
  const BuildRemovedEvent removed{build->unitId(), build->buildId(), build->buildType()};
  const Cell cell = build->pos();

  // The leader is released before the removal, while the building can still name them.
  BuildProtocol::ClearLeaderHeldByRole(build->leaderId());
  FamilyManager::Instance().RemoveBuild(familyId, removed.buildUnitId);
  BuildManager::Instance().buildInfoComponent().RemoveBuildInfo(removed.buildUnitId);
  MapDrawer::SyncBuildCell(cell);
  // Events go out last, so listeners find the building gone and its map cell already synced. The
  // general removal comes before the event of the building's own kind.
  Publish(removed);
  Publish(Event{Event::EventType::Demolish, removed.buildUnitId});
}

}  // namespace

void BuildProtocol::UpgradeIndustryNode(BuildUnitId unitId) {
  if (!BuildManager::Instance().CheckUpgradeIndustryNode(unitId) || !BuyNextLevel(unitId)) return;
  Publish(IndustryNodeUpgradeEvent{unitId});
}

void BuildProtocol::UpgradeResourceBuild(BuildUnitId unitId) {
  if (!BuildManager::Instance().CheckUpgradeResourceBuild(unitId) || !BuyNextLevel(unitId)) return;
  Publish(ResourceBuildEvent{ResourceBuildEvent::EventType::Upgrade, unitId});
}

void BuildProtocol::DemolishResourceBuild(FamilyId familyId, BuildUnitId unitId) {
  Demolish<ResourceBuildEvent>(familyId, BuildManager::Instance().GetResourceBuild(unitId));
}

void BuildProtocol::DemolishProcessBuild(FamilyId familyId, BuildUnitId unitId) {
  Demolish<ProcessBuildEvent>(familyId, BuildManager::Instance().GetProcessBuild(unitId));
}

void BuildProtocol::NotifyResourceBuilt(BuildUnitId unitId) {
  Publish(ResourceBuildEvent{ResourceBuildEvent::EventType::Build, unitId});
}

void BuildProtocol::NotifyProcessBuilt(BuildUnitId unitId) {
  Publish(ProcessBuildEvent{ProcessBuildEvent::EventType::Build, unitId});
}

bool BuildProtocol::IsResourceBuildTemplateValid(int templateId) {
  // An id of another type fails before the table is read, and one of the right type still needs a
  // row there.
  return ConfigUtils::GetBuildType(templateId) == cfg::BuildType::原料建筑 &&
         Table<cfg::TbBuildingResourceMain>().GetOrDefault(templateId) != nullptr;
}

bool BuildProtocol::IsProcessBuildTemplateValid(int templateId) {
  return ConfigUtils::GetBuildType(templateId) == cfg::BuildType::加工建筑 &&
         Table<cfg::TbBuildingProcessMain>().GetOrDefault(templateId) != nullptr;
}

}  // namespace qelmara
