/*
 * Opens the shrine feature by its id through FeatureUnlockManager, where repeating it changes
 * nothing.
 */
#include "gameplay/progress/family_enshrine_feature_helper.h"

#include "gameplay/progress/feature_unlock_manager.h"

namespace qelmara {

void FamilyEnshrineFeatureHelper::UnlockByHanMenBreakthrough() {
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::FamilyEnshrine);
}

}  // namespace qelmara
