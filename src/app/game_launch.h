#pragma once

#include <memory>

#include "base/routines/routine.h"
#include "base/signal.h"
#include "config/config_source.h"
#include "core/singleton.h"

namespace qelmara {

// Carries the process from launch to the main menu, and then ticks the per-frame managers.
class GameLaunch : public Singleton<GameLaunch> {
 public:
  // Needs the window. The tables are read from `tables`.
  void OnCreated(std::shared_ptr<IConfigSource> tables = std::make_shared<FileConfigSource>());
  bool gameStarted() const { return gameStarted_; }

 private:
  Routine StartUp(std::shared_ptr<IConfigSource> tables);
  void GameStart();
  void OnLoginSuccess();
  void OnInit();
  void Update();

  Subscription tick_;
  Subscription loginSuccess_;
  bool gameStarted_ = false;
};

}  // namespace qelmara
