/*
 * Carries out the steps of loading on the real screens, the main scene and the camera. The main
 * scene's load and unload callbacks create and destroy mapScene_, and the other methods take its
 * being null as a sign that there is no map. Screens are reached through UIManager each time and
 * not held here.
 */
#include "ui/screens/main/front_end/game_load_presenter.h"

#include <array>

#include "engine/assets/asset_engine.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/newgame/load_manager.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/map_scene.h"
#include "ui/screens/main/front_end/loading_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"

namespace qelmara {

// Registration must come before LoadMainScene, which asks for the scene by this name. The
// callbacks capture this, so they need the presenter to be alive when they run.
GameLoadPresenter::GameLoadPresenter() {
  engine::AssetEngine::Instance().RegisterScene(
      LoadManager::MainSceneName,
      {.load = [this] { mapScene_ = std::make_unique<MapScene>(); }, .unload = [this] { mapScene_.reset(); }});
}

// Defined here, where MapScene is a complete type, as the unique_ptr needs that to delete it.
GameLoadPresenter::~GameLoadPresenter() = default;

void GameLoadPresenter::ShowLoading(std::shared_ptr<const ILoadData> job) {
  UIManager::Instance().Show<LoadingUI>({std::move(job)});
}

void GameLoadPresenter::CloseLoading() { UIManager::Instance().Close<LoadingUI>(); }

void GameLoadPresenter::HideStartBackground() { UIEngine::Instance().gameStartBg().SetActive(false); }

void GameLoadPresenter::CloseOpeningStory() { UIManager::Instance().Close<OpeningBlackUI>(); }

// A tip that says why the load failed must outlive the game's screens.
void GameLoadPresenter::CloseAllScreens() {
  static constexpr std::array kTips{UIDefines::TipsUI};
  UIManager::Instance().CloseAllExcept(kTips);
}

void GameLoadPresenter::ShowMainMenu() { UIManager::Instance().Show<MainMenuUI>(); }

Routine GameLoadPresenter::LoadMainScene() {
  co_await engine::AssetEngine::Instance().LoadSceneAsync(LoadManager::MainSceneName, /*additive=*/true);
}

Routine GameLoadPresenter::UnloadMainScene() {
  // Makes unloading harmless when no main scene is up, for example before the first game.
  if (mapScene_ == nullptr) co_return;
  co_await engine::AssetEngine::Instance().UnloadSceneAsync(LoadManager::MainSceneName);
}

void GameLoadPresenter::OpenGameScreens() {
  UIManager::Instance().Show<MainUI>();
  UIManager::Instance().Show<TurnCloudUI>();
}

// The cloud screen is the last one OpenGameScreens shows, so it stands for both.
bool GameLoadPresenter::AreGameScreensReady() const { return UIManager::Instance().IsUIShow<TurnCloudUI>(); }

// The map's pictures come with its scene.
Routine GameLoadPresenter::LoadMapDrawing() {
  co_await WaitUntil([this] { return mapScene_ != nullptr; });
}

void GameLoadPresenter::PlayCurtainOpening() {
  if (TurnCloudUI* clouds = UIManager::Instance().GetUI<TurnCloudUI>()) clouds->PlayStartAnimation();
}

void GameLoadPresenter::MoveCameraTo(Cell cell, float seconds) {
  if (mapScene_ == nullptr) return;
  CameraMovementX& camera = mapScene_->cameraMovement();
  // The camera's present size is passed as the zoom, so the move changes the place and not the
  // scale.
  camera.MoveToPositionWithZoom(HexMetrics::CellToWorld(cell), engine::Camera::Main().orthographicSize(), seconds);
}

}  // namespace qelmara
