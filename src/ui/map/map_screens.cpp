#include "ui/map/map_screens.h"

#include "base/unbuilt.h"
#include "ui/framework/ui_manager.h"

namespace qelmara {

void MapScreens::ShowFamily(FamilyId) { Unbuilt("FamilyMainUI"); }
void MapScreens::ShowMarket(int) { Unbuilt("MarketMainUI"); }
void MapScreens::ShowHistoricScenic(BuildUnitId) { Unbuilt("HistoricScenicMainUI"); }
void MapScreens::ShowIndustryBuilding(BuildUnitId) { Unbuilt("IndustryBuildingUI"); }
void MapScreens::ShowResourceBuilding(BuildUnitId) { Unbuilt("ResourceBuildingUI"); }
void MapScreens::ShowProcessBuilding(BuildUnitId) { Unbuilt("ProcessBuildingUI"); }
void MapScreens::ShowSchool(BuildUnitId) { Unbuilt("SchoolMainUI"); }

void MapScreens::ShowPressProgress(Cell, float) { Unbuilt("MainUI's progress marker"); }
void MapScreens::HidePressProgress() { Unbuilt("MainUI's progress marker"); }

void MapScreens::ShowOverlay() { UIManager::Instance().Show(UIDefines::MapEditorUI); }
void MapScreens::CloseOverlay() { UIManager::Instance().Close(UIDefines::MapEditorUI); }
void MapScreens::SetLayoutActive(bool) { Unbuilt("MapEditorUI::SetLayoutActive"); }
void MapScreens::SetLaneBuyActive(bool) { Unbuilt("MapEditorUI::SetLaneBuyActive"); }
void MapScreens::ShowBuildableGrid(int, BuildUnitId, std::optional<Cell>, BuildUnitId, BuildUnitId) {
  Unbuilt("MapEditorUI::ShowBuildableGrid");
}
void MapScreens::ClearBuildableGrid() { Unbuilt("MapEditorUI::ClearBuildableGrid"); }
void MapScreens::RefreshLayout() { Unbuilt("MapEditorUI::RefreshLayout"); }

}  // namespace qelmara
