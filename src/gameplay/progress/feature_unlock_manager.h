#pragma once

#include "core/singleton.h"

namespace qelmara {

struct FeatureUnlockDefines {
  static constexpr int AnnualTax = 1;
  static constexpr int Science = 2;
  static constexpr int Office = 3;
  static constexpr int KejuCourt = 4;
  static constexpr int Rank = 5;
  static constexpr int ButlerMain = 6;
  static constexpr int FamilyEnshrine = 7;
};

// The features that the player has opened.
class FeatureUnlockManager : public Singleton<FeatureUnlockManager> {
 public:
  bool IsUnlocked(int featureId) const;
  bool Unlock(int featureId);
};

}  // namespace qelmara
