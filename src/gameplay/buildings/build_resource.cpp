/*
 * Reads a raw-good building's product, steward attribute and yearly output from two config tables,
 * one keyed by building id and one by level id. The effective output is the level row's figure
 * scaled by the efficiency that BuildStewardUtil derives from the leader and the main row's
 * attribute. The leader is kept in the building's record.
 */
#include "gameplay/buildings/build_resource.h"

#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_building_resource_single.h"
#include "gameplay/buildings/stewards/build_steward_util.h"

namespace qelmara {

const cfg::BuildingResourceMain* BuildResource::resourceMainCfg() const {
  return Table<cfg::TbBuildingResourceMain>().GetOrDefault(buildId());
}

const cfg::BuildingResourceSingle* BuildResource::resourceLevelCfg() const {
  return Table<cfg::TbBuildingResourceSingle>().GetOrDefault(buildLvId());
}

int BuildResource::gainItemId() const {
  const auto* row = resourceMainCfg();
  return row != nullptr ? row->GainItems : 0;
}

cfg::AttrType BuildResource::needProperty() const {
  const auto* row = resourceMainCfg();
  return row != nullptr ? row->NeedProperty : cfg::AttrType::None;
}

int BuildResource::outputPerYearAtFull() const {
  const auto* row = resourceLevelCfg();
  return row != nullptr ? row->OutputPerYear : 0;
}

int BuildResource::GetEffectiveOutputPerYear() const {
  return BuildStewardUtil::ScaleOutput(outputPerYearAtFull(), GetStewardEfficiency());
}

// The test keeps a building without a leader from gaining an empty component through
// EnsureComponent.
void BuildResource::ClearLeader() {
  if (hasLeader()) SetLeader(0);
}

float BuildResource::GetStewardEfficiency() const {
  return BuildStewardUtil::GetProductionEfficiency(leaderId(), needProperty());
}

int BuildResource::GetStewardEfficiencyPercent() const {
  return BuildStewardUtil::GetProductionEfficiencyPercent(leaderId(), needProperty());
}

}  // namespace qelmara
