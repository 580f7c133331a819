#include "gameplay/progress/feature_unlock_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool FeatureUnlockManager::IsUnlocked(int) const {
  Unbuilt("feature unlocks");
  return false;
}

bool FeatureUnlockManager::Unlock(int) {
  Unbuilt("feature unlocks");
  return false;
}

}  // namespace qelmara
