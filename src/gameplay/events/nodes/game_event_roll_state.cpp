/*
 * Guards one roll through begin, commit and finalize, refusing calls that come out of order or
 * carry an old version. Until it is finalized, a roll may be attempted again against the same
 * preview.
 */
#include "gameplay/events/nodes/game_event_roll_state.h"

#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"

namespace qelmara {

void GameEventRollState::Begin(const GameEventRollNode* node, RollPreview preview) {
  node_ = node;
  // Entering the same node again gives a new version, so a caller still holding the earlier one is
  // refused.
  ++version_;
  preview_ = preview;
  isCompleted_ = false;
  isFinalized_ = false;
  lastResult_ = {};
}

bool GameEventRollState::IsCurrent(const GameEventRollNode* node, std::int64_t version) const {
  return node != nullptr && node == node_ && version == version_;
}

bool GameEventRollState::TryStartAttempt(const GameEventRollNode* node, std::int64_t version) {
  if (!IsCurrent(node, version) || isFinalized_) return false;
  // Clearing the result reopens TryCommit; version and preview stay as they were.
  isCompleted_ = false;
  lastResult_ = {};
  return true;
}

bool GameEventRollState::TryCommit(GameEventInstance* instance, const GameEventRollNode* node, std::int64_t version,
                                   std::int32_t rollBonus) {
  // The state must be the one this instance owns, or the result would be written to another
  // instance's variables.
  if (instance == nullptr || &instance->RollState() != this || !instance->IsActive()) return false;
  if (!IsCurrent(node, version) || isCompleted_ || isFinalized_) return false;
  lastResult_ = GameEventRollJudgment::Commit(instance, rollBonus, preview_);
  isCompleted_ = true;
  return true;
}

bool GameEventRollState::TryFinalize(const GameEventRollNode* node, std::int64_t version) {
  if (!IsCurrent(node, version) || !isCompleted_ || isFinalized_) return false;
  isFinalized_ = true;
  return true;
}

}  // namespace qelmara
