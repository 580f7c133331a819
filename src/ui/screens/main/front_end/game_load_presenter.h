/*
 * Puts the loading steps behind the ILoadPresenter interface, so that gameplay code can order them
 * without knowing the screens. The one shared instance also owns the map scene.
 */
#pragma once

#include <memory>

#include "core/singleton.h"
#include "gameplay/newgame/load_presenter.h"

namespace qelmara {

class MapScene;

// Loading as the player sees it: the screens, the map under them and its camera.
class GameLoadPresenter : public Singleton<GameLoadPresenter>, public ILoadPresenter {
 public:
  GameLoadPresenter();
  // Must stay out of line: MapScene is only declared in this header.
  ~GameLoadPresenter();

  void ShowLoading(std::shared_ptr<const ILoadData> job) override;
  void CloseLoading() override;
  void HideStartBackground() override;
  void CloseOpeningStory() override;
  void CloseAllScreens() override;
  void ShowMainMenu() override;

  Routine LoadMainScene() override;
  Routine UnloadMainScene() override;
  void OpenGameScreens() override;
  bool AreGameScreensReady() const override;
  Routine LoadMapDrawing() override;
  void PlayCurtainOpening() override;
  void MoveCameraTo(Cell cell, float seconds) override;

 private:
  // Null whenever the main scene isn't loaded. The scene callbacks set and clear it.
  std::unique_ptr<MapScene> mapScene_;
};

}  // namespace qelmara
