#include "support/fresh_game.h"

#include "base/game_reset.h"
#include "core/event_manager.h"
#include "support/test_tables.h"

namespace qelmara {

void StartFreshGame() {
  ForgetGame();
  // A table of cases may read a constant before anything runs, so the constants are never left empty.
  LoadTuning();
  EventManager::Instance().Init();
}

}  // namespace qelmara
