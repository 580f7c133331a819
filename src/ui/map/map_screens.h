#pragma once

#include <optional>

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/map/state/map_state.h"

namespace qelmara {

// Every call that the map makes to a screen, so that the rest of this folder includes none of them.
class MapScreens {
 public:
  static void ShowFamily(FamilyId familyId);
  static void ShowMarket(int areaId);
  static void ShowHistoricScenic(BuildUnitId unitId);
  static void ShowIndustryBuilding(BuildUnitId unitId);
  static void ShowResourceBuilding(BuildUnitId unitId);
  static void ShowProcessBuilding(BuildUnitId unitId);
  static void ShowSchool(BuildUnitId unitId);

  // The main screen's ring that fills during a long press.
  static void ShowPressProgress(Cell cell, float fill);
  static void HidePressProgress();

  // The editing overlay.
  // Only the Place state passes itself on.
  static void ShowOverlay(MapState state = MapState::None);
  static void CloseOverlay();
  static void SetLayoutActive(bool active);
  static void SetLaneBuyActive(bool active);
  static void ShowBuildableGrid(int buildId, BuildUnitId parentNodeUnitId, std::optional<Cell> alwaysIncludePos,
                                BuildUnitId excludeAncillaryUnitId, BuildUnitId excludeIndustryNodeUnitId);
  static void ClearBuildableGrid();
  // Does nothing while the overlay is not shown.
  static void RefreshLayout();
};

}  // namespace qelmara
