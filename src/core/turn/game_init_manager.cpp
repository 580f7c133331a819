/*
 * Runs the registered new-game steps in list order, then publishes GameInitDone. A step that
 * throws prevents the event.
 */
#include "core/turn/game_init_manager.h"

#include "core/event_manager.h"
#include "core/turn/game_turn_event.h"

namespace qelmara {

void GameInitManager::GameInit() {
  for (IGameInit* manager : gameInitList_) manager->GameInit();
  Publish(GameTurnEvent{GameTurnEvent::EventType::GameInitDone});
}

}  // namespace qelmara
