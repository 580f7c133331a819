#include "gameplay/events/game_event_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void GameEventManager::LoadGraphsAsync() { Unbuilt("narrative events"); }

bool GameEventManager::IsGraphsLoaded() const { return repository_.IsLoaded(); }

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

GameEventInstance* GameEventManager::GetInstance(std::int32_t) const {
  Unbuilt("narrative events");
  return nullptr;
}

GameEventInstance* GameEventManager::GetActiveByGraphId(int) const {
  Unbuilt("narrative events");
  return nullptr;
}

int GameEventManager::GetOpeningGuideGraphId() const {
  Unbuilt("the opening guide task");
  return 0;
}

bool GameEventManager::IsGraphFinished(int) const {
  Unbuilt("narrative events");
  return false;
}

bool GameEventManager::IsAffairMapUnlocked(const GameEventInstance&) const {
  Unbuilt("affairs");
  return true;
}

void GameEventManager::ShowEventUI(const GameEventInstance&) { Unbuilt("narrative events"); }

int GameEventManager::CountUnresolvedSudden() const {
  Unbuilt("sudden events");
  return 0;
}

GameEventInstance* GameEventManager::GetFirstUnresolvedSudden() const {
  Unbuilt("sudden events");
  return nullptr;
}

}  // namespace qelmara
