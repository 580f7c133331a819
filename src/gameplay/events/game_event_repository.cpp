#include "gameplay/events/game_event_repository.h"

#include "base/unbuilt.h"

namespace qelmara {

// With no graphs to read there is nothing to wait for.
bool GameEventRepository::IsLoaded() const {
  Unbuilt("event graphs");
  return true;
}

const GameEventGraph* GameEventRepository::GetGraph(int) const {
  Unbuilt("event graphs");
  return nullptr;
}

const GameEventEntryNode* GameEventRepository::GetEntry(int) const {
  Unbuilt("event graphs");
  return nullptr;
}

}  // namespace qelmara
