/*
 * Joins the map's drawn layers, its camera and its touch states, and gives itself to MapDrawer as
 * the canvas to draw on. Building and border pictures arrive through that canvas, while the states
 * reach the camera and the build preview through the scene. A surface building also changes what
 * the terrain shows in its cell. A late-update hook keeps the terrain and the preview in step with
 * the camera.
 */
#include "ui/map/map_scene.h"

#include <array>

#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_event.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/map/tile_map_controller.h"
#include "ui/map/builds/map_build_logic_controller.h"
#include "ui/map/builds/map_resource_explorer.h"
#include "ui/map/states/buy_land_map_state.h"
#include "ui/map/states/editor_map_state.h"
#include "ui/map/states/normal_map_state.h"
#include "ui/map/states/place_map_state.h"

namespace qelmara {
namespace {

MapScene* current = nullptr;

}  // namespace

// MapStateController is handed the addresses of these members. The destructor's body runs before
// the members are destroyed, so the controller lets go of the states while they still exist.
struct MapScene::States {
  explicit States(MapScene& scene) : normal(scene), editor(scene), place(scene), buyLand(scene) {
    MapStateController::Instance().SetStates(std::array<IMapState*, 4>{&normal, &editor, &place, &buyLand});
  }
  ~States() { MapStateController::Instance().SetStates({}); }

  NormalMapState normal;
  EditorMapState editor;
  PlaceMapState place;
  BuyLandMapState buyLand;
  MapBuildLogicController buildLogic;
};

MapScene::MapScene() : terrain_(*TileMapController::groundController()), states_(std::make_unique<States>(*this)) {
  current = this;
  MapDrawer::SetCanvas(this);
  hexTileGrid_.DrawGridInBounds();

  const Vec2 northWest = HexMetrics::CellToWorld(TileMapController::northWestGridPos());
  const Vec2 southEast = HexMetrics::CellToWorld(TileMapController::southEastGridPos());
  cameraMovement_.UpdateBound(northWest, southEast);
  // The view starts midway between the two corners: with corners at (0, 30) and (40, 0) that is
  // (20, 15).
  cameraMovement_.SetCameraPositionAndZoom((northWest + southEast) / 2, CameraMovementX::maxZoomScale);

  lateUpdate_ = FrameClock::OnLateUpdate([this] { LateUpdate(); });
  yearlyRedraw_ = Subscribe<GameTurnEvent>([](const GameTurnEvent& event) {
    if (event.eventType == GameTurnEvent::EventType::CloudStartExpend) MapDrawer::DrawAll();
  });
}

MapScene::~MapScene() {
  states_.reset();  // Leaving a state may still draw.
  MapDrawer::SetCanvas(nullptr);
  current = nullptr;
}

MapScene* MapScene::Current() { return current; }

const engine::WorldSprite* MapScene::TryGetBuildTileAt(Cell cell) const {
  if (!BuildManager::Instance().ExistBuild(cell)) return nullptr;
  const engine::WorldSprite* tile = buildMap_.Find(KeyOf(cell));
  return tile != nullptr ? tile : bridgeMap_.Find(KeyOf(cell));
}

void MapScene::SetBuildTile(BuildLayer layer, Cell cell, int artId, int level, bool flipX) {
  const engine::Sprite art = MapResourceExplorer::GetBuildSprite(artId, level);
  // Without art the cell stays as it was: an earlier picture is kept and the scenery is not
  // covered.
  if (!art) return;
  const Vec2 center = HexMetrics::CellToWorld(cell);
  TilesOf(layer).Set(KeyOf(cell), {art, MapResourceExplorer::GetBuildArea(center), {}, flipX, center.y});
  // Only a surface building hides the scenery of its cell; a bridge leaves it drawn. ClearTileAt
  // has to make the same distinction, or scenery would come back under a standing building.
  if (layer == BuildLayer::Surface) terrain_.SetCovered(cell, true);
}

void MapScene::ClearTileAt(BuildLayer layer, Cell cell) {
  TilesOf(layer).Remove(KeyOf(cell));
  if (layer == BuildLayer::Surface) terrain_.SetCovered(cell, false);
}

void MapScene::ClearBuildTiles() {
  buildMap_.Clear();
  bridgeMap_.Clear();
  terrain_.UncoverAll();
}

void MapScene::DrawBorder(FamilyId familyId, std::span<const Cell> cells, Color color) {
  borderGrid_.DrawBorder(familyId, cells, color);
}

void MapScene::LateUpdate() {
  cameraMovement_.LateUpdate();
  // The camera has already moved for this frame, so the terrain loads for the area about to be
  // seen and not for the previous one.
  terrain_.Follow(engine::Camera::Main().visibleArea());
  layoutRender_.Update();
}

}  // namespace qelmara
