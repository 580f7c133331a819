#include "gameplay/events/nodes/game_event_roll_state.h"

#include "base/unbuilt.h"

namespace qelmara {

void GameEventRollState::Begin(const GameEventRollNode*, RollPreview) { Unbuilt("dice checks"); }

bool GameEventRollState::IsCurrent(const GameEventRollNode*, std::int64_t) const {
  Unbuilt("dice checks");
  return false;
}

bool GameEventRollState::TryStartAttempt(const GameEventRollNode*, std::int64_t) {
  Unbuilt("dice checks");
  return false;
}

bool GameEventRollState::TryCommit(GameEventInstance*, const GameEventRollNode*, std::int64_t, std::int32_t) {
  Unbuilt("dice checks");
  return false;
}

bool GameEventRollState::TryFinalize(const GameEventRollNode*, std::int64_t) {
  Unbuilt("dice checks");
  return false;
}

}  // namespace qelmara
