#include "ui/map/states/place_map_state.h"

#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"

namespace qelmara {
namespace {

Cell StartCell(const Family& family, const MapStateParam& param) {
  const MapManager& map = MapManager::Instance();
  if (param.parentNodeUnitId != 0) {
    for (const Cell cell : family.posList()) {
      if (map.CheckPosCanAncillaryBuildingBuild(cell)) return cell;
    }
    const BuildBasic* node = BuildManager::Instance().GetBuild(param.parentNodeUnitId);
    return node != nullptr ? node->pos() : family.centerPos();
  }
  if (MapBuildTerrain::IsBridgeBuild(param.placeBuildId)) {
    for (const Cell cell : family.posList()) {
      if (map.CheckPosCanBridgeBuild(cell)) return cell;
    }
  }
  // A cell where the building may stand comes first: the first with nothing on it may be river, where the preview
  // would stand refused while a free cell lay out of sight.
  for (const Cell cell : family.posList()) {
    if (!map.GetBuildBlockReason(param.placeBuildId, cell)) return cell;
  }
  return family.TryFindSuitBuildPos().value_or(family.centerPos());
}

}  // namespace

void PlaceMapState::OnEnter(const MapStateParam& param) {
  MapBuildLayoutRender& preview = scene_.layoutRender();
  preview.SetActive(true);
  preview.ShowBuild(param.placeBuildId);
  preview.SetFlipX(false);
  preview.SetParentNodeUnitId(param.parentNodeUnitId);
  if (const Family* family = FamilyManager::Instance().myFamily()) Aim(StartCell(*family, param));

  MapScreens::ShowOverlay(MapState::Place);
  MapScreens::SetLayoutActive(true);
  MapScreens::SetLaneBuyActive(true);
  MapScreens::ShowBuildableGrid(param.placeBuildId, param.parentNodeUnitId, std::nullopt, 0, 0);
  // At once, so that a tip told in this frame already keeps off the preview.
  MapScreens::RefreshLayout();
  // Else the preview stands on a cell that refuses it, and the outline shows nowhere, with no word of why.
  if (const Refusal noRoom = MapProtocol::NoRoomReason(param.placeBuildId)) ShowTips(*noRoom);
}

void PlaceMapState::OnExit() {
  scene_.layoutRender().SetActive(false);
  MapScreens::CloseOverlay();
}

void PlaceMapState::OnUpdate() {
  if (const auto cell = tap_.Poll()) Aim(*cell);
  MapScreens::RefreshLayout();
}

void PlaceMapState::Aim(Cell cell) {
  scene_.layoutRender().SetPos(cell);
  scene_.cameraMovement().FocusOn(HexMetrics::CellToWorld(cell));
}

}  // namespace qelmara
