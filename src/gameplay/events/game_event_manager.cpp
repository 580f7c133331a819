#include "gameplay/events/game_event_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

GameEventInstance* GameEventManager::TryActivateAndShowUI(int, const std::optional<GameEventActivationContext>&) {
  Unbuilt("narrative events");
  return nullptr;
}

}  // namespace qelmara
