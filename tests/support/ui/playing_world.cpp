/*
 * Builds the world in clan_'s initializer, then creates the map scene and draws it before MainUI
 * and TurnCloudUI open. Construction ends once the clouds no longer cover the map.
 */
#include "support/ui/playing_world.h"

#include "gameplay/families/family.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/state/map_state_controller.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"

namespace qelmara {

PlayingWorld::PlayingWorld(TapDriver& driver, const WorldSpec& spec) : clan_(&StartNewWorld(spec)) {
  UIEngine::Instance().gameStartBg().SetActive(false);
  map_ = std::make_unique<MapScene>();
  MapDrawer::DrawAll();
  MapStateController::Instance().ChangeState2Normal();
  driver.Open<MainUI>();
  TurnCloudUI& clouds = driver.Open<TurnCloudUI>();
  clouds.PlayStartAnimation();
  map_->cameraMovement().MoveToPositionWithZoom(TileMapUtils::GetWorldPositionFromGrid(clan_->centerPos()), 4, 0);
  driver.WaitUntil([&clouds] { return !clouds.IsCloudCovering(); });
}

// The body runs before map_ is destroyed, so the screens close while the scene still exists.
PlayingWorld::~PlayingWorld() { UIManager::Instance().CloseAll(); }

}  // namespace qelmara
