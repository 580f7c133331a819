#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "base/cell.h"
#include "base/color.h"
#include "base/ids.h"
#include "config/enums/family_office_type.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct FamilyLevel;
}  // namespace cfg

class BuildIndustryNode;
class BuildProcess;
class BuildResource;
class BuildSchool;

// A landed clan's cells, buildings, level and offices, kept in its saved record.
class FamilyEstate {
 public:
  FamilyEstate(FamilyId ownerFamilyId, msg::EstateAssets& assets);
  // Each estate stands in the index of cells under its own address.
  FamilyEstate(const FamilyEstate&) = delete;
  FamilyEstate& operator=(const FamilyEstate&) = delete;
  ~FamilyEstate();

  FamilyId ownerFamilyId() const { return ownerFamilyId_; }
  // Every estate that holds the cell, registered or not, fallen or not: one, as a rule, and two while a cell changes
  // hands.
  static std::span<const FamilyEstate* const> HoldersOf(Cell cell);

  // Branches, posts and troops are written here. Cells are not: they have an index beside them.
  msg::EstateAssets& Assets() { return assets_; }
  const msg::EstateAssets& Assets() const { return assets_; }

  Cell CenterPos() const;
  const std::vector<Cell>& OwnedPositions() const { return positions_; }
  void AddPosition(Cell cell);
  void RemovePosition(Cell cell);
  bool ContainsPosition(Cell cell) const { return ownPos_.contains(cell); }
  // The earliest-taken cell without a building.
  std::optional<Cell> TryFindEmptyBuildTile() const;
  // The unowned cells on the border that may be bought, each once, in a repeatable order.
  std::vector<Cell> GetNeighbors() const;

  std::span<const BuildUnitId> OwnedBuildingIds() const;
  void AddBuilding(BuildUnitId unitId);
  void RemoveBuilding(BuildUnitId unitId);
  bool ContainsBuilding(BuildUnitId unitId) const;
  std::vector<BuildIndustryNode*> GetIndustryNodeBuildList() const;
  std::vector<BuildSchool*> GetSchoolBuildList() const;
  std::vector<BuildResource*> GetResourceBuildList() const;
  std::vector<BuildProcess*> GetProcessBuildList() const;

  std::span<const int> UnlockedIndustryNodeIds() const;
  void AddIndustryNode(int nodeId);
  bool IsIndustryNodeUnlock(int nodeId) const;

  int FamilyLevelId() const;
  void SetFamilyLevelId(int levelId);
  const cfg::FamilyLevel* GetLevelCfg() const;
  int BorderColorIndex() const;
  Color GetBorderColor() const;
  int ServantCount() const;
  void AddServant(int count);
  int ArmyTroopCount() const;

  // Role 0 is a vacant office.
  RoleId GetOfficeRoleId(cfg::FamilyOfficeType office) const;
  void SetOfficeRoleId(cfg::FamilyOfficeType office, RoleId roleId);

 private:
  void RebuildOwnPosCache();
  // Whether a cell that the estate does not hold could be bought.
  bool CanBuyUnheld(Cell cell) const;

  FamilyId ownerFamilyId_;
  msg::EstateAssets& assets_;
  std::vector<Cell> positions_;
  std::unordered_set<Cell> ownPos_;
};

}  // namespace qelmara
