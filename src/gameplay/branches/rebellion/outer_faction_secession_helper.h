#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "base/ordered.h"
#include "config/enums/build_type.h"
#include "core/refusal.h"
#include "gameplay/roles/role_types.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

// An outer branch that leaves the player's family to found a clan of its own, on three to six connected cells carved
// out of the player's estate around a new mansion. Cells are ordered by x, then y.
class OuterFactionSecessionHelper {
 public:
  enum class MansionPrep { Ready = 0, Demolish = 1, Bridge = 2 };

  static constexpr char NoPlayerTip[] = "玩家家族无效";
  static constexpr int MinPlotCount = 3;
  static constexpr int MaxPlotCount = 6;
  // What may be pulled down to make room for the mansion, the first kind first.
  static constexpr std::array DemolishPriority{cfg::BuildType::自然造物, cfg::BuildType::原料建筑,
                                               cfg::BuildType::加工建筑, cfg::BuildType::产业节点,
                                               cfg::BuildType::学堂};

  // What a secession did. The new clan's id is given once its land has moved, even when its mansion could not be
  // placed; the failure says where it stopped.
  struct Outcome {
    FamilyId newFamilyId = 0;
    Refusal failure;
  };

  static Outcome Secede(int factionId);
  // Whether the estate could lose a plot at all. Changes nothing.
  static bool CanCarveSecessionPlot();

 private:
  // Every owned cell but the mansion's.
  static OrderedSet<Cell> CollectTransferCandidates(const Family& family);
  // The largest plot that can hold a mansion.
  static bool TryFindPlot(const OrderedSet<Cell>& candidates, std::vector<Cell>& plot, Cell& mansionCell,
                          MansionPrep& prep, BuildUnitId& demolishUnitId);
  static std::vector<Cell> FloodFill(Cell seed, const OrderedSet<Cell>& candidates, OrderedSet<Cell>& visited);
  static std::optional<std::vector<Cell>> GrowConnected(Cell start, const OrderedSet<Cell>& component, int size);
  static bool TryResolveMansionCell(const std::vector<Cell>& plot, Cell& mansionCell, MansionPrep& prep,
                                    BuildUnitId& demolishUnitId);
  static bool IsEmptyBuildable(Cell cell);
  static Refusal PrepareMansionCell(Family& player, Cell mansionCell, MansionPrep prep, BuildUnitId demolishUnitId);
  static bool PlaceBridge(Family* family, Cell cell);
  static int GetBridgeTemplateId();
  static Family& CreateNpcFamily(RoleBasic& leader, Cell mansionCell);
  static Refusal TransferPlots(Family& player, Family& newFamily, const std::vector<Cell>& plot);
  static Refusal PlaceMansion(Family* family, Cell mansionCell);
  static void MigrateMembers(const RoleList& members, FamilyId newFamilyId);
  // The eldest, the smaller id on equal age; a genealogy of 0 takes anyone.
  static RoleBasic* PickOldestMember(const RoleList& members, int genealogyId);
  static void PlaceFinishedBuilding(Family& family, Cell cell, int buildId, int level, int buildRound);
};

}  // namespace qelmara
