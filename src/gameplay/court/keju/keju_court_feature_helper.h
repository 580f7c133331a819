#pragma once

#include "gameplay/progress/feature_unlock_manager.h"

namespace qelmara {

// Whether the examinations and the court are open.
class KejuCourtFeatureHelper {
 public:
  static constexpr const char* UnlockTip = "突破至寒门后方可参与科举、武举与朝廷";

  static bool IsUnlocked() { return FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::KejuCourt); }
};

}  // namespace qelmara
