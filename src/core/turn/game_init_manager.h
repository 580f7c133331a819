#pragma once

#include <utility>
#include <vector>

#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

// Runs the steps that a brand-new world takes once.
class GameInitManager : public Singleton<GameInitManager> {
 public:
  void Init(std::vector<IGameInit*> gameInitList) { gameInitList_ = std::move(gameInitList); }
  void GameInit();

 private:
  std::vector<IGameInit*> gameInitList_;
};

}  // namespace qelmara
