#pragma once

#include <optional>
#include "config/records/item_price.h"
#include "gameplay/buildings/kinds/build_works.h"

namespace qelmara {

namespace cfg {
struct BuildingProcessMain;
struct BuildingProcessSingle;
class TbBuildingProcessMain;
class TbBuildingProcessSingle;
}  // namespace cfg

using ProcessWorks = WorksKind<cfg::BuildingProcessMain, cfg::BuildingProcessSingle, cfg::TbBuildingProcessMain,
                               cfg::TbBuildingProcessSingle, msg::ProcessBuildingComponent,
                               &msg::BuildInfo::process_component, &msg::BuildInfo::mutable_process_component>;

// A workshop that turns one good into another, up to a yearly capacity.
class BuildProcess : public BuildWorks<ProcessWorks> {
 public:
  using BuildWorks::BuildWorks;

  const cfg::BuildingProcessMain* processMainCfg() const { return worksMainCfg(); }
  int GetEffectiveCapacityPerYear() const { return EffectiveOutputPerYear(); }
  // The next level's, by the same steward; 0 at the top level or when its row is missing.
  int GetNextLevelCapacityPerYear() const;
  int consumeItemId() const;

  int maxProcessLevel() const;
  bool IsProcessLevelMax() const { return level() >= maxProcessLevel(); }
  std::optional<cfg::ItemPrice> GetUpgradeConsume() const;

 private:
  // Nothing at the top level, or when the row is missing.
  const cfg::BuildingProcessSingle* GetNextLevelCfg() const;
};

}  // namespace qelmara
