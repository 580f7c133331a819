#include "gameplay/families/family.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "shots/shot.h"
#include "support/ui/playing_world.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/map_scene.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {
namespace {

// A new world's estate, seen from close by, from halfway and from as far as the camera goes.
void ShootZooms(ShotDriver& ui, const std::string& name, Cell cell) {
  UIEngine::Instance().gameStartBg().SetActive(false);
  MapScene scene;
  MapDrawer::DrawAll();
  MapStateController::Instance().ChangeState2Normal();
  for (const float size : {CameraMovementX::minZoomScale, 4.0f, CameraMovementX::maxZoomScale}) {
    scene.cameraMovement().SetCameraPositionAndZoom(HexMetrics::CellToWorld(cell), size);
    ui.Save(fmt::format("{}_{}", name, size), 1);
  }
}

}  // namespace

SHOT(Map) {
  const Family& clan = StartNewWorld();
  ShootZooms(ui, "Map", clan.centerPos());
}

// The north's snow and ice, the western desert and the eastern sea.
SHOT(MapRegions) {
  StartNewWorld();
  UIEngine::Instance().gameStartBg().SetActive(false);
  MapScene scene;
  MapDrawer::DrawAll();
  for (const auto& [name, cell] :
       {std::pair{"North", Cell{30, 58}}, {"Desert", Cell{10, 48}}, {"Coast", Cell{55, 30}}, {"South", Cell{20, 4}}}) {
    scene.cameraMovement().SetCameraPositionAndZoom(HexMetrics::CellToWorld(cell), CameraMovementX::maxZoomScale);
    ui.Save(fmt::format("Map_{}", name), 1);
  }
}

}  // namespace qelmara

namespace qelmara {

SHOT(BuildMainUI) {
  StartNewWorld();
  ui.Open<BuildMainUI>();
  ui.Save("BuildMainUI");
  ui.Tap(UIDefines::BuildMainUI, "btnp经营");
  ui.Save("BuildMainUI_Industry");
  ui.Tap(UIDefines::BuildMainUI, "btnp基建");
  ui.Save("BuildMainUI_Bridge");
}

}  // namespace qelmara

namespace qelmara {

SHOT(MapEditorUI) {
  const Family& clan = StartNewWorld();
  UIEngine::Instance().gameStartBg().SetActive(false);
  MapScene scene;
  MapDrawer::DrawAll();
  auto& states = MapStateController::Instance();
  states.ChangeState2Normal();
  states.ChangeState2BuildLane();
  ui.Save("MapEditorUI_BuyLand", 1);
  // A field asked for while the seat is the clan's only cell: the line under the map says why it cannot be placed.
  states.ChangeState2Place(3001000, 0);
  ui.Save("MapEditorUI_PlaceNoRoom", 1);
  ui.Tap(UIDefines::MapEditorUI, "btnp取消");

  const Cell plot = clan.GetNeighbors().front();
  MapProtocol::BuyPos(clan.familyId(), plot);
  states.ChangeState2Place(3001000, 0);
  ui.Save("MapEditorUI_Place", 1);
  ui.Tap(UIDefines::MapEditorUI, "btnp放置");
  states.ChangeState2Editor(plot);
  ui.Save("MapEditorUI_Editor", 1);

  states.ChangeState2BuildLane();
  scene.cameraMovement().SetCameraPositionAndZoom(HexMetrics::CellToWorld(plot), CameraMovementX::maxZoomScale);
  ui.Save("MapEditorUI_BuyLandFar", 1);
  ui.Tap(UIDefines::MapEditorUI, "btnp网格");
  ui.Save("MapEditorUI_Grid", 1);
}

}  // namespace qelmara

namespace qelmara {

// The main road by taps on the real screens: buy land, pick a field, place it.
SHOT(MapEditingOnMainUI) {
  const PlayingWorld world(ui, {.slot = 1});
  ui.Tap(UIDefines::MainUI, "btnp更多");
  ui.Tap(UIDefines::MainUI, "btnp买地");
  ui.Wait(0.5f);
  ui.Save("MainUI_BuyLand", 1);
  const Cell plot = world.clan().GetNeighbors().front();
  const auto price = UIManager::Instance().GetUI<MapEditorUI>()->TryGetBuyButtonRect(plot);
  if (!price) return;
  ui.TapAt(price->center());
  ui.Save("MainUI_BuyLandConfirm");
  ui.TapText("确定");
  ui.Tap(UIDefines::MapEditorUI, "btnp完成");
  ui.Tap(UIDefines::MainUI, "btnp营造");
  ui.Tap(UIDefines::BuildMainUI, "btnp营造");
  ui.Wait(0.5f);
  ui.Save("MainUI_Place", 1);
  ui.Tap(UIDefines::MapEditorUI, "btnp放置");
  ui.Save("MainUI_Placed", 1);
}

}  // namespace qelmara

namespace qelmara {

// A field placed below the seat with a farmstead two rows above it: the buttons keep off both names.
SHOT(MainUI_PlaceBesideBoards) {
  const PlayingWorld world(ui, {.slot = 1});
  const Cell seat = world.clan().centerPos();
  const Cell free = HexMetrics::GetNeighbor(seat, HexDirection::SE);
  AddBuilding(&world.clan(), 2001000, {.cell = HexMetrics::GetNeighbor(seat, HexDirection::NE)});
  world.clan().AddPos(free);
  MapDrawer::DrawAll();
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  MapStateController::Instance().ChangeState2Place(3001000, 0);
  ui.Wait(0.5f);
  ui.Save("MainUI_PlaceBesideBoards", 1);
}

}  // namespace qelmara
