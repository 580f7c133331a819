#pragma once

#include <memory>

#include "gameplay/newgame/load_presenter.h"

namespace qelmara {

// The loading road without a window: the scene and the pictures are there at once, and nothing is shown.
class QuietLoadPresenter final : public ILoadPresenter {
 public:
  void ShowLoading(std::shared_ptr<const ILoadData>) override {}
  void CloseLoading() override {}
  void HideStartBackground() override {}
  void CloseOpeningStory() override {}
  void CloseAllScreens() override {}
  void ShowMainMenu() override {}
  Routine LoadMainScene() override { co_return; }
  Routine UnloadMainScene() override { co_return; }
  void OpenGameScreens() override {}
  bool AreGameScreensReady() const override { return true; }
  Routine LoadMapDrawing() override { co_return; }
  void PlayCurtainOpening() override {}
  void MoveCameraTo(Cell, float) override {}
};

}  // namespace qelmara
