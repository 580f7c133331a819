#pragma once

#include <string>
#include "config/enums/attr_type.h"
#include "core/global_defines.h"
#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

namespace cfg {
struct BuildingIndustryNodeMain;
struct BuildingIndustryNodeSingle;
}  // namespace cfg

// The seat of one industry. Under a steward it makes the industry's specialty and supplies the market.
class BuildIndustryNode : public BuildBasic {
 public:
  static inline const int& kProgressPerSpecialty = GlobalDefines::SPECIALTY_PROGRESS_FULL;

  using BuildBasic::BuildBasic;

  // A record without the component reads as an empty one until the first write.
  msg::IndustryNodeComponent& EnsureComponent() { return *mainInfo_.mutable_industry_node_component(); }

  const std::string& prefixName() const { return component().prefix_name(); }
  std::string fullName() const;

  // The kind. Each is 0 without a row.
  int specialtyItemId() const;
  int resourceBuildTemplateId() const;
  int processBuildTemplateId() const;
  cfg::AttrType needProperty() const;

  // The steward.
  RoleId leaderId() const { return component().leader_id(); }
  bool hasLeader() const { return leaderId() != 0; }
  void SetLeader(RoleId roleId) { EnsureComponent().set_leader_id(roleId); }
  void ClearLeader();
  int GetStewardEfficiencyPercent() const;

  // Progress towards the next specialty.
  int specialtyProgress() const { return component().specialty_progress(); }
  float specialtyProgressNormalized() const;
  // 0 without a steward.
  int GetAnnualSpecialtyProgressGain() const;
  void AddSpecialtyProgress(int delta);

  // Each answers with a number of specialties. The first leaves them on the node; the second, to the caller.
  int GrantSpecialtyFromProgress();
  int AddSpecialtyProgressAndGrant(int delta);
  int PreviewSpecialtyGrantCount(int delta) const;

  // Specialties that wait for the harvest.
  const msg::ItemSimpleInfo& uncollected_specialty() const { return component().uncollected_specialty(); }
  bool HasUncollectedSpecialty() const { return uncollected_specialty().count() > 0; }
  void ClearUncollectedSpecialty();

  int GetEffectiveMarketListCount() const;

 private:
  void SetSpecialtyProgress(int points);
  void SetUncollectedSpecialty(int itemId, int count);
  int GetBaseSpecialtyProgressPerYear() const;
  int GetScenicSpecialtyProgressPerYear() const;
  // A record that is already there keeps its item.
  void AddUncollectedSpecialty(int itemId, int count);
  // The units that it supplies to a market each season. The player's nodes supply none without a steward.
  int marketListCount() const;
  const msg::IndustryNodeComponent& component() const { return mainInfo_.industry_node_component(); }
  const cfg::BuildingIndustryNodeMain& kindRow() const;
  const cfg::BuildingIndustryNodeSingle& levelRow() const;
  int TakeFinishedSpecialties();
};

}  // namespace qelmara
