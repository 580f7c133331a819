#pragma once

#include <string>

#include "base/ordered.h"
#include "core/hooks.h"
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

  static std::string GetDisplayName(int featureId);
};

struct FeatureUnlockEvent {
  int FeatureId = 0;
};

// The features that the player has opened. Any positive id is kept, since events may carry one.
class FeatureUnlockManager : public Singleton<FeatureUnlockManager>, public ISave {
 public:
  bool IsUnlocked(int featureId) const { return unlockedFeatureIds_.contains(featureId); }
  // True only when the feature was locked until now.
  bool Unlock(int featureId);

  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  OrderedSet<int> unlockedFeatureIds_;
};

}  // namespace qelmara
