#pragma once

#include <optional>
#include <vector>
#include "base/cell.h"
#include "base/ids.h"
#include "core/hooks.h"
#include "core/refusal.h"
#include "core/singleton.h"
#include "gameplay/buildings/build_info_component.h"
#include "gameplay/buildings/names/industry_node_prefix_name_component.h"
#include "gameplay/buildings/production/build_product_component.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"

namespace qelmara {

class BuildBasic;
class BuildCustom;
class BuildHistoricScenic;
class BuildIndustryNode;
class BuildProcess;
class BuildResource;
class BuildSchool;

// Every building of the world, the ones that the player has packed away, and the buildings' steps of the year.
class BuildManager : public Singleton<BuildManager>, public ISave, public IGameTurn {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  void GameTurnEnd() override;
  void GameTurnStart() override;

  BuildInfoComponent& buildInfoComponent() { return registry_; }
  IndustryNodePrefixNameComponent& industryNodePrefixNameComponent() { return prefixNames_; }
  BuildHistoricScenicComponent& historicScenicComponent() { return scenicSites_; }

  // Unit ids are never reused.
  BuildUnitId GetNextID() { return ++nextId_; }

  // Look-ups; each may answer null. By cell, the surface building hides a bridge under it.
  BuildBasic* GetBuild(BuildUnitId unitId) const { return registry_.GetBuild(unitId); }
  BuildBasic* GetBuild(Cell cell) const { return registry_.GetBuild(cell); }
  BuildBasic* GetSurfaceBuild(Cell cell) const { return registry_.GetSurfaceBuild(cell); }
  BuildBasic* GetBridgeBuild(Cell cell) const { return registry_.GetBridgeBuild(cell); }
  BuildIndustryNode* GetIndustryNodeBuild(BuildUnitId unitId) const;
  BuildIndustryNode* GetIndustryNodeBuild(Cell cell) const;
  BuildResource* GetResourceBuild(BuildUnitId unitId) const;
  BuildResource* GetResourceBuild(Cell cell) const;
  BuildProcess* GetProcessBuild(BuildUnitId unitId) const;
  BuildProcess* GetProcessBuild(Cell cell) const;
  BuildSchool* GetSchoolBuild(BuildUnitId unitId) const;
  BuildSchool* GetSchoolBuild(Cell cell) const;
  BuildHistoricScenic* GetHistoricScenicBuild(BuildUnitId unitId) const;
  BuildHistoricScenic* GetHistoricScenicBuild(Cell cell) const;

  bool ExistBuild(Cell cell) const { return registry_.ExistBuild(cell); }
  bool ExistSurfaceBuild(Cell cell) const { return registry_.ExistSurfaceBuild(cell); }
  bool ExistBridgeAt(Cell cell) const { return registry_.ExistBridgeAt(cell); }
  bool ExistBuildBelongToPlayer(BuildUnitId unitId) const;
  bool ExistBuildBelongToPlayer(Cell cell) const;

  // Of all owners, in registry order.
  std::vector<BuildIndustryNode*> GetIndustryNodeBuildList() const;
  std::vector<BuildHistoricScenic*> GetHistoricScenicBuildList() const;
  std::vector<BuildSchool*> GetSchoolBuildList() const;

  // Stored buildings.
  int GetStoredBuildCount(int templateId) const;
  void AddStoredBuild(int templateId, int level);
  // The level of the copy taken out.
  std::optional<int> TryConsumeHighestStoredBuild(int templateId);

  // What last year's sales brought in, until the player collects it.
  int UncollectedSaleCopperCount() const { return uncollectedSaleCopper_; }
  bool HasUncollectedSaleCopper() const { return uncollectedSaleCopper_ > 0; }
  void SetUncollectedSaleCopper(int count);
  void ClearUncollectedSaleCopper() { uncollectedSaleCopper_ = 0; }

  // Upgrades. Can... is silent; Check... tells the player why not.
  bool CanUpgradeIndustryNode(BuildUnitId unitId) const;
  bool CanUpgradeResourceBuild(BuildUnitId unitId) const;
  bool CanUpgradeProcess(BuildUnitId unitId) const;
  bool CanUpgradeSchool(BuildUnitId unitId) const;
  bool CheckUpgradeIndustryNode(BuildUnitId unitId) const;
  bool CheckUpgradeResourceBuild(BuildUnitId unitId) const;
  bool CheckUpgradeProcess(BuildUnitId unitId) const;
  bool CheckUpgradeSchool(BuildUnitId unitId) const;
  // Why the school cannot go up a level now, its price aside.
  Refusal SchoolUpgradeRefusal(BuildUnitId unitId) const;

  // Red dots. Any... asks about the player's estate.
  bool IsIndustryRedDot(BuildUnitId unitId) const;
  bool IsResourceRedDot(BuildUnitId unitId) const { return CanUpgradeResourceBuild(unitId); }
  bool IsProcessRedDot(BuildUnitId unitId) const { return CanUpgradeProcess(unitId); }
  bool IsSchoolRedDot(BuildUnitId unitId) const;
  bool AnyIndustryRedDot() const;
  bool AnyResourceRedDot() const;
  bool AnyProcessRedDot() const;
  bool AnySchoolRedDot() const;
  bool AnyFamilyIndustryBuildRedDot() const { return AnyIndustryRedDot() || AnyResourceRedDot() || AnyProcessRedDot(); }

 private:
  BuildCustom* GetCustomBuild(BuildUnitId unitId) const;
  BuildCustom* GetCustomBuild(Cell cell) const;
  struct StoredBuild {
    int buildId;
    int level;
    int count;  // at least 1
  };

  BuildUnitId nextId_ = 0;  // the last one issued
  int uncollectedSaleCopper_ = 0;
  std::vector<StoredBuild> storedBuilds_;
  BuildInfoComponent registry_;
  BuildProductComponent production_;
  IndustryNodePrefixNameComponent prefixNames_;
  BuildHistoricScenicComponent scenicSites_;
};

}  // namespace qelmara
