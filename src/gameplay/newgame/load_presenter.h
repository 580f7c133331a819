#pragma once

#include <memory>

#include "base/cell.h"
#include "base/routines/routine.h"

namespace qelmara {

class ILoadData;

// What taking the player into a game and back needs of the screens, the map and the scene.
class ILoadPresenter {
 public:
  virtual void ShowLoading(std::shared_ptr<const ILoadData> job) = 0;
  virtual void CloseLoading() = 0;
  // Hides the picture that stands behind the menu.
  virtual void HideStartBackground() = 0;
  virtual void CloseOpeningStory() = 0;
  virtual void CloseAllScreens() = 0;
  virtual void ShowMainMenu() = 0;

  // The world under the screens. Loading throws when the scene cannot be built.
  virtual Routine LoadMainScene() = 0;
  virtual Routine UnloadMainScene() = 0;
  // The main screen and the year's curtain. Ready once the curtain is on screen.
  virtual void OpenGameScreens() = 0;
  virtual bool AreGameScreensReady() const = 0;
  // The pictures that drawing the map needs.
  virtual Routine LoadMapDrawing() = 0;
  virtual void PlayCurtainOpening() = 0;
  // Keeps the zoom.
  virtual void MoveCameraTo(Cell cell, float seconds) = 0;

 protected:
  ~ILoadPresenter() = default;
};

}  // namespace qelmara
