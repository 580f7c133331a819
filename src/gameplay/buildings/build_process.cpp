/*
 * Answers what a workshop consumes, makes and costs to raise, from two config tables. The main
 * row, found by building id, gives the goods and the steward's attribute; the level row, found by
 * level id, gives the yearly output. The effective capacity is that output scaled by the
 * efficiency BuildStewardUtil derives from the leader and the attribute.
 */
#include "gameplay/buildings/build_process.h"

#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "gameplay/buildings/stewards/build_steward_util.h"

namespace qelmara {

const cfg::BuildingProcessMain* BuildProcess::processMainCfg() const {
  return Table<cfg::TbBuildingProcessMain>().GetOrDefault(buildId());
}

const cfg::BuildingProcessSingle* BuildProcess::processLevelCfg() const {
  return Table<cfg::TbBuildingProcessSingle>().GetOrDefault(buildLvId());
}

int BuildProcess::gainItemId() const {
  const auto* row = processMainCfg();
  return row != nullptr ? row->GainItems : 0;
}

cfg::AttrType BuildProcess::needProperty() const {
  const auto* row = processMainCfg();
  return row != nullptr ? row->NeedProperty : cfg::AttrType::None;
}

int BuildProcess::outputPerYearAtFull() const {
  const auto* row = processLevelCfg();
  return row != nullptr ? row->OutputPerYear : 0;
}

int BuildProcess::GetEffectiveCapacityPerYear() const {
  return BuildStewardUtil::ScaleOutput(outputPerYearAtFull(), GetStewardEfficiency());
}

int BuildProcess::consumeItemId() const {
  const auto* row = processMainCfg();
  return row != nullptr ? row->ConsumeItems : 0;
}

// Takes the highest level among the building's rows, whatever their order. The start at 1 means
// that a building without rows counts as being at the top from level 1.
int BuildProcess::maxProcessLevel() const {
  int highest = 1;
  for (const auto* row : Table<cfg::TbBuildingProcessSingle>().GetDataListBymain_id(buildId())) {
    highest = std::max(highest, row->Level);
  }
  return highest;
}

const cfg::BuildingProcessSingle* BuildProcess::GetNextLevelCfg() const {
  // Relies on one building's level rows having consecutive keys. The check for the top level comes
  // first, since the key after the last row could belong to another building.
  return IsProcessLevelMax() ? nullptr : Table<cfg::TbBuildingProcessSingle>().GetOrDefault(buildLvId() + 1);
}

// The price of a step stands in the row of the level being reached, not in the current one.
std::optional<cfg::ItemPrice> BuildProcess::GetUpgradeConsume() const {
  const auto* next = GetNextLevelCfg();
  return next != nullptr ? std::optional(next->LvUpNeedConsume) : std::nullopt;
}

// SetLeader goes through a mutable accessor, which would create an empty process component in a
// record that has none.
void BuildProcess::ClearLeader() {
  if (hasLeader()) SetLeader(0);
}

float BuildProcess::GetStewardEfficiency() const {
  return BuildStewardUtil::GetProductionEfficiency(leaderId(), needProperty());
}

int BuildProcess::GetStewardEfficiencyPercent() const {
  return BuildStewardUtil::GetProductionEfficiencyPercent(leaderId(), needProperty());
}

}  // namespace qelmara
