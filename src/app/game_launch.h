#pragma once

#include "base/routine.h"
#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

// Carries the process from launch to the main menu, and then ticks the per-frame managers.
class GameLaunch : public Singleton<GameLaunch> {
 public:
  // Needs the window.
  void OnCreated();
  bool gameStarted() const { return gameStarted_; }

 private:
  Routine StartUp();
  void GameStart();
  void OnLoginSuccess();
  void OnInit();
  void Update();

  Subscription tick_;
  Subscription loginSuccess_;
  bool gameStarted_ = false;
};

}  // namespace qelmara
