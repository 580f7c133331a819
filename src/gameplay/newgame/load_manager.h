#pragma once

#include <string>

#include "base/routines/routine.h"
#include "core/singleton.h"
#include "persistence/new_save_data.h"

namespace qelmara {

class ILoadPresenter;

// Takes the player from the menu into a game behind the loading screen, and back to the menu.
class LoadManager : public Singleton<LoadManager> {
 public:
  static constexpr char MainSceneName[] = "MainScene";

  void SetPresenter(ILoadPresenter* presenter) { presenter_ = presenter; }
  ILoadPresenter* presenter() const { return presenter_; }

  // Each is ignored while a job runs.
  void StartNewGame(NewSaveData newSaveData);
  void StartOldGame(int slotIndex);
  void ReturnToMainMenu(std::string tipMessage = {});
  // Runs the year. When a step throws, the half-run year is left unsaved and the player goes back to the menu.
  void NextTurnOrLeave();

  bool isLoading() const { return isLoading_; }
  // From a loaded game until it is left.
  bool isInGame() const { return isInGame_; }

  // Closes everything, unloads the world and shows the menu, with the tip when it is not empty.
  Routine AbortLoadAndReturnToMainMenu(std::string tipMessage);

  // The loading jobs' brackets: from the first step to the hand-over.
  void BeginJob() { isLoading_ = true; }
  void EndJob();

 private:
  ILoadPresenter* presenter_ = nullptr;
  bool isLoading_ = false;
  bool isInGame_ = false;
};

}  // namespace qelmara
