/*
 * Passes the map's requests on to the screens through UIManager. The calls for a family, a market
 * or a building open a screen with an id as its parameter. The long-press calls speak to the main
 * screen, and only while it is showing. The calls that adjust the editing overlay are dropped when
 * UIManager has none, so a state must call ShowOverlay before it sets the layout, the buying
 * display or the grid.
 */
#include "ui/map/map_screens.h"

#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/estate_economy/buildings/process_building_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/school/school_main_ui.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {
namespace {

// May be null, so each caller checks the result before using it.
MapEditorUI* Overlay() { return UIManager::Instance().GetUI<MapEditorUI>(); }

}  // namespace

void MapScreens::ShowFamily(FamilyId familyId) { UIManager::Instance().Show<FamilyMainUI>({.familyId = familyId}); }
void MapScreens::ShowMarket(int areaId) { UIManager::Instance().Show<MarketMainUI>({.areaId = areaId}); }
void MapScreens::ShowHistoricScenic(BuildUnitId unitId) {
  UIManager::Instance().Show<HistoricScenicMainUI>({.buildUnitId = unitId});
}
// Here and in the next three calls the unit id goes in by position, not by field name as above, so
// it has to remain the first thing those screens' parameters take.
void MapScreens::ShowIndustryBuilding(BuildUnitId unitId) { UIManager::Instance().Show<IndustryBuildingUI>({unitId}); }
void MapScreens::ShowResourceBuilding(BuildUnitId unitId) { UIManager::Instance().Show<ResourceBuildingUI>({unitId}); }
void MapScreens::ShowProcessBuilding(BuildUnitId unitId) { UIManager::Instance().Show<ProcessBuildingUI>({unitId}); }
void MapScreens::ShowSchool(BuildUnitId unitId) { UIManager::Instance().Show<SchoolMainUI>({unitId}); }

void MapScreens::ShowPressProgress(Cell cell, float fill) {
  // The main screen can exist while hidden, so finding it is not enough to draw the ring.
  if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsShow()) {
    main->RefreshEditorLayout(true, cell, fill);
  }
}

void MapScreens::HidePressProgress() {
  if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsShow()) {
    main->RefreshEditorLayout(false, {}, 0);
  }
}

void MapScreens::ShowOverlay(MapState state) {
  // Any other state opens the overlay with default parameters, so passing Normal gives the same
  // result as passing nothing.
  if (state == MapState::Place) {
    UIManager::Instance().Show<MapEditorUI>({.mapState = state});
  } else {
    UIManager::Instance().Show<MapEditorUI>();
  }
}
void MapScreens::CloseOverlay() { UIManager::Instance().Close<MapEditorUI>(); }

void MapScreens::SetLayoutActive(bool active) {
  if (MapEditorUI* overlay = Overlay()) overlay->SetLayoutActive(active);
}

void MapScreens::SetLaneBuyActive(bool active) {
  if (MapEditorUI* overlay = Overlay()) overlay->SetLaneBuyActive(active);
}

void MapScreens::ShowBuildableGrid(int buildId, BuildUnitId parentNodeUnitId, std::optional<Cell> alwaysIncludePos,
                                   BuildUnitId excludeAncillaryUnitId, BuildUnitId excludeIndustryNodeUnitId) {
  if (MapEditorUI* overlay = Overlay()) {
    overlay->ShowBuildableGrid(buildId, parentNodeUnitId, alwaysIncludePos, excludeAncillaryUnitId,
                               excludeIndustryNodeUnitId);
  }
}

void MapScreens::ClearBuildableGrid() {
  if (MapEditorUI* overlay = Overlay()) overlay->ClearBuildableGrid();
}

void MapScreens::RefreshLayout() {
  // The states call this from their frame updates, so unlike the setters above it also skips an
  // overlay that exists but is hidden.
  if (MapEditorUI* overlay = Overlay(); overlay != nullptr && overlay->IsShow()) overlay->RefreshLayout();
}

}  // namespace qelmara
