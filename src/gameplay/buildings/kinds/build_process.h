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

struct ProcessWorks {
  using MainRow = cfg::BuildingProcessMain;
  using LevelRow = cfg::BuildingProcessSingle;
  using MainTable = cfg::TbBuildingProcessMain;
  using LevelTable = cfg::TbBuildingProcessSingle;
  using Component = msg::ProcessBuildingComponent;
  static const Component& Read(const msg::BuildInfo& info) { return info.process_component(); }
  static Component& Ensure(msg::BuildInfo& info) { return *info.mutable_process_component(); }
};

// A workshop that turns one good into another, up to a yearly capacity.
class BuildProcess : public BuildWorks<ProcessWorks> {
 public:
  using BuildWorks::BuildWorks;

  const cfg::BuildingProcessMain* processMainCfg() const { return worksMainCfg(); }
  int GetEffectiveCapacityPerYear() const { return EffectiveOutputPerYear(); }
  int consumeItemId() const;

  int maxProcessLevel() const;
  bool IsProcessLevelMax() const { return level() >= maxProcessLevel(); }
  // Nothing at the top level, or when the row is missing.
  const cfg::BuildingProcessSingle* GetNextLevelCfg() const;
  std::optional<cfg::ItemPrice> GetUpgradeConsume() const;
};

}  // namespace qelmara
