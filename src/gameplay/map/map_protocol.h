#pragma once

#include <cstdint>
#include <string>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/build_type.h"
#include "core/refusal.h"

namespace qelmara {

class BuildBasic;

// The commands that change what stands on the map and who owns it. A building's family follows its cell's owner.
class MapProtocol {
 public:
  static constexpr char PlotLimitTip[] = "当前威望已达地块上限，请提升世家等级或威望";
  // The start of the no-room reason, short enough for a hint line.
  static constexpr char NoRoomTip[] = "领地内已无可放置此建筑的空地";

  // Why the player may not put up one of the template: research still locks it and no stored copy may be placed
  // instead. The building screen and `AddBuild` both ask it.
  static Refusal NewBuildLockRefusal(int buildId);
  // Uses the best stored copy when there is one, and else charges the building's cost.
  static bool AddBuild(FamilyId familyId, Cell cell, int buildId, bool flipX);
  // The placement that every new building shares, the player's and the rival clans': names an industry node,
  // registers the building for `owner` and redraws its cell. It checks, charges and tells nothing.
  static BuildUnitId PlaceNewBuild(FamilyId owner, Cell cell, int buildId, int level, bool flipX, bool built);
  // The checks are the caller's.
  static void ChangeBuildPos(Cell oldCell, Cell newCell, bool flipX);

  // Adds the residual copper to `refund`, when one is given. A bridge takes its building with it.
  static bool DeleteBuild(BuildUnitId unitId, bool playSound = true, std::int64_t* refund = nullptr);
  static bool DeleteBuildByPlayerEdit(Cell cell);
  // Only the template and the level are kept.
  static bool StoreBuildByPlayerEdit(Cell cell);
  // Removes nothing but an industry node, a resource building or a processing building.
  static bool ClearSurfaceBuildAt(Cell cell);
  static bool IsStorableBuildType(cfg::BuildType type);

  static void SyncBuildOwnerByPos(BuildUnitId unitId);
  static void SyncBuildOwnerByPos(Cell cell);

  static bool BuyPos(FamilyId familyId, Cell cell);
  // Why the player's clan can buy no cell now, or nothing while some cell is for sale to it.
  static Refusal NoLandForSaleReason();
  // How many cells are for sale to the player's clan and the lowest price, for a line that points to them; empty
  // while none is.
  static std::string LandForSaleLine();
  // At the plot limit: what would raise it for this clan, since a clan at the top level and prestige cannot
  // raise it by either; empty below the limit.
  static std::string PlotLimitLine();
  // Why the player's clan has no cell of its own where such a building may stand, or nothing while one has.
  static Refusal NoRoomReason(int buildId);
  // A family's centre never changes hands.
  static bool TransferPos(FamilyId fromFamilyId, FamilyId toFamilyId, Cell cell);
  static bool TransferPosToMyFamily(FamilyId fromFamilyId, Cell cell);
  static bool TransferPosToNpcFamily(FamilyId toFamilyId, Cell cell);

 private:
  static void ClearSchoolStaffBeforeRemove(BuildUnitId unitId);
  static FamilyId ResolveBuildFamilyId(const BuildBasic& build);
};

}  // namespace qelmara
