/*
 * Looks up each condition by name, loads its parameters into the one stored object and asks
 * whether it is met.
 */
#include "gameplay/conditions/condition_manager.h"

#include "base/diagnostics/errors.h"
#include "core/notify/notify_manager.h"
#include "gameplay/conditions/item_need_condition.h"

namespace qelmara {

ConditionManager::ConditionManager() { conditionMap_["ItemNeed"] = std::make_unique<ItemNeedCondition>(); }

bool ConditionManager::Check(const ConditionSet& conditionParamMap, bool showTips) {
  for (const auto& [name, parameters] : conditionParamMap) {
    // The object is shared by all checks of that name, so its description must be read before it
    // is prepared again.
    const BaseCondition& condition = Prepare(name, parameters);
    if (condition.Check()) continue;
    return showTips ? Refuse(condition.GetDescription()) : false;
  }
  // An empty set counts as met.
  return true;
}

const BaseCondition& ConditionManager::Prepare(const std::string& name, const ConditionParameters& parameters) {
  const auto found = conditionMap_.find(name);
  if (found == conditionMap_.end()) throw ArgumentError("conditionParamMap", "Unknown condition " + name);
  found->second->Deserialization(parameters);
  return *found->second;
}

}  // namespace qelmara
