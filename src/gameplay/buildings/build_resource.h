#pragma once

#include "config/enums/attr_type.h"
#include "gameplay/buildings/build_basic.h"

namespace qelmara {

namespace cfg {
struct BuildingResourceMain;
struct BuildingResourceSingle;
}  // namespace cfg

// A field, pond or pit that yields one raw good each year.
class BuildResource : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;

  // Either may be null; what is read from a missing row is 0.
  const cfg::BuildingResourceMain* resourceMainCfg() const;
  const cfg::BuildingResourceSingle* resourceLevelCfg() const;
  int gainItemId() const;
  cfg::AttrType needProperty() const;
  int outputPerYearAtFull() const;
  int GetEffectiveOutputPerYear() const;

  // Without a steward it works at full efficiency.
  msg::ResourceBuildingComponent& EnsureComponent() { return *mainInfo_.mutable_resource_component(); }
  RoleId leaderId() const { return mainInfo_.resource_component().leader_id(); }
  bool hasLeader() const { return leaderId() != 0; }
  void SetLeader(RoleId roleId) { EnsureComponent().set_leader_id(roleId); }
  void ClearLeader();
  float GetStewardEfficiency() const;
  int GetStewardEfficiencyPercent() const;
};

}  // namespace qelmara
