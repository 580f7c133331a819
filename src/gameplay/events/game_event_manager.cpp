#include "gameplay/events/game_event_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void GameEventManager::LoadGraphsAsync() { Unbuilt("narrative events"); }

// With no graphs to read there is nothing to wait for.
bool GameEventManager::IsGraphsLoaded() const {
  Unbuilt("narrative events");
  return true;
}

GameEventInstance* GameEventManager::TryActivateAndShowUI(int, const std::optional<GameEventActivationContext>&) {
  Unbuilt("narrative events");
  return nullptr;
}

GameEventInstance* GameEventManager::TryActivate(int, const std::optional<GameEventActivationContext>&) {
  Unbuilt("narrative events");
  return nullptr;
}

std::vector<GameEventInstance*> GameEventManager::GetActive(msg::GameEventLifecycle) const {
  Unbuilt("narrative events");
  return {};
}

}  // namespace qelmara
