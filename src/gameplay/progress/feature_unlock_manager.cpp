/*
 * Keeps the ids of opened features and carries them to and from the save. Unlock publishes an
 * event on a first insertion only, while Load fills the set without publishing.
 */
#include "gameplay/progress/feature_unlock_manager.h"

#include <fmt/format.h>

#include "core/event_manager.h"
#include "messages/progress/feature_unlock.h"
#include "messages/save/main.h"

namespace qelmara {

std::string FeatureUnlockDefines::GetDisplayName(int featureId) {
  switch (featureId) {
    case AnnualTax:
      return "岁课";
    case Science:
      return "科研";
    case Office:
      return "职司";
    case KejuCourt:
      return "科举武举朝廷";
    case Rank:
      return "排行榜";
    case ButlerMain:
      return "管家";
    case FamilyEnshrine:
      return "仙灵供奉";
    default:
      // An id without a name of its own still gets a label, 模块9 for 9.
      return featureId > 0 ? fmt::format("模块{0}", featureId) : "";
  }
}

bool FeatureUnlockManager::Unlock(int featureId) {
  // The sign is tested first, so an id of 0 or below never enters the set.
  if (featureId <= 0 || !unlockedFeatureIds_.insert(featureId).second) return false;
  Publish(FeatureUnlockEvent{featureId});
  return true;
}

void FeatureUnlockManager::Load(msg::GameMainData& data) {
  // Drops what an earlier game had opened.
  unlockedFeatureIds_.clear();
  for (const int id : data.feature_unlock_module().unlocked_feature_ids()) {
    if (id > 0) unlockedFeatureIds_.insert(id);
  }
}

void FeatureUnlockManager::Save(msg::GameMainData& data) {
  auto& ids = *data.mutable_feature_unlock_module()->mutable_unlocked_feature_ids();
  ids.Assign(unlockedFeatureIds_.begin(), unlockedFeatureIds_.end());
}

}  // namespace qelmara
