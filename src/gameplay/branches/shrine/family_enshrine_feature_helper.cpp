/*
 * Answers whether the shrine is open, and grants the unlock during the query itself when the
 * family's level already allows it.
 */
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"

#include "gameplay/families/family_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"

namespace qelmara {

bool FamilyEnshrineFeatureHelper::IsUnlocked() {
  EnsureUnlockedForLegacySave();
  return FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::FamilyEnshrine);
}

void FamilyEnshrineFeatureHelper::EnsureUnlockedForLegacySave() {
  const Family* family = FamilyManager::Instance().myFamily();
  // Level 2 unlocks and level 1 does not; without a family nothing happens.
  if (family != nullptr && family->level() > 1) UnlockByHanMenBreakthrough();
}

void FamilyEnshrineFeatureHelper::UnlockByHanMenBreakthrough() {
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::FamilyEnshrine);
}

}  // namespace qelmara
