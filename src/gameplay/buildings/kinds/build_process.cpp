/*
 * Adds upgrade rules to a workshop: its top level comes from the level table, and the next level's
 * row gives both the upgrade price and the capacity to expect.
 */
#include "gameplay/buildings/kinds/build_process.h"

#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "gameplay/buildings/stewards/build_steward_util.h"

namespace qelmara {

int BuildProcess::consumeItemId() const {
  const auto* row = processMainCfg();
  return row != nullptr ? row->ConsumeItems : 0;
}

// Scans every row, so their order does not matter; a template without rows tops out at 1.
int BuildProcess::maxProcessLevel() const {
  int highest = 1;
  for (const auto* row : Table<cfg::TbBuildingProcessSingle>().GetDataListBymain_id(buildId())) {
    highest = std::max(highest, row->Level);
  }
  return highest;
}

// Row ids are template id plus level: template 2000 at level 3 looks up 2004.
const cfg::BuildingProcessSingle* BuildProcess::GetNextLevelCfg() const {
  return IsProcessLevelMax() ? nullptr : Table<cfg::TbBuildingProcessSingle>().GetOrDefault(buildLvId() + 1);
}

int BuildProcess::GetNextLevelCapacityPerYear() const {
  const auto* next = GetNextLevelCfg();
  return next != nullptr ? BuildStewardUtil::ScaleOutput(next->OutputPerYear, GetStewardEfficiency()) : 0;
}

std::optional<cfg::ItemPrice> BuildProcess::GetUpgradeConsume() const {
  const auto* next = GetNextLevelCfg();
  return next != nullptr ? std::optional(next->LvUpNeedConsume) : std::nullopt;
}

}  // namespace qelmara
