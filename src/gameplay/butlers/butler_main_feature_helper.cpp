/*
 * Opens the stewards by appointment or by turn number. Asking whether they are open applies the
 * turn rule first, so from turn 2 on the question itself makes the unlock.
 */
#include "gameplay/butlers/butler_main_feature_helper.h"

#include "core/turn/game_turn_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"

namespace qelmara {

bool ButlerMainFeatureHelper::IsUnlocked() {
  EnsureUnlockedByTurn();
  return FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::ButlerMain);
}

void ButlerMainFeatureHelper::EnsureUnlockedByTurn() {
  if (CurrentTurn() > 1) FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::ButlerMain);
}

void ButlerMainFeatureHelper::UnlockByAppointButler() {
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::ButlerMain);
}

}  // namespace qelmara
