#pragma once

#include <optional>
#include "config/enums/attr_type.h"
#include "config/records/item_price.h"
#include "gameplay/buildings/build_basic.h"

namespace qelmara {

namespace cfg {
struct BuildingProcessMain;
struct BuildingProcessSingle;
}  // namespace cfg

// A workshop that turns one good into another, up to a yearly capacity.
class BuildProcess : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;

  // Either may be null; what is read from a missing row is 0.
  const cfg::BuildingProcessMain* processMainCfg() const;
  const cfg::BuildingProcessSingle* processLevelCfg() const;
  int gainItemId() const;
  cfg::AttrType needProperty() const;
  int outputPerYearAtFull() const;
  int GetEffectiveCapacityPerYear() const;
  int consumeItemId() const;

  int maxProcessLevel() const;
  bool IsProcessLevelMax() const { return level() >= maxProcessLevel(); }
  // Nothing at the top level, or when the row is missing.
  const cfg::BuildingProcessSingle* GetNextLevelCfg() const;
  std::optional<cfg::ItemPrice> GetUpgradeConsume() const;

  // Without a steward it works at full efficiency.
  msg::ProcessBuildingComponent& EnsureComponent() { return *mainInfo_.mutable_process_component(); }
  RoleId leaderId() const { return mainInfo_.process_component().leader_id(); }
  bool hasLeader() const { return leaderId() != 0; }
  void SetLeader(RoleId roleId) { EnsureComponent().set_leader_id(roleId); }
  void ClearLeader();
  float GetStewardEfficiency() const;
  int GetStewardEfficiencyPercent() const;
};

}  // namespace qelmara
