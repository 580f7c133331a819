#include "gameplay/conditions/condition_manager.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "base/text.h"
#include "core/notify/notify_manager.h"
#include "gameplay/conditions/item_need_condition.h"

namespace qelmara {
namespace {

constexpr std::string_view kMetColor = "#7FC97D";
constexpr std::string_view kUnmetColor = "#B64E48";

}  // namespace

ConditionManager::ConditionManager() { conditionMap_["ItemNeed"] = std::make_unique<ItemNeedCondition>(); }

bool ConditionManager::Check(const ConditionSet& conditionParamMap, bool showTips) {
  for (const auto& [name, parameters] : conditionParamMap) {
    const BaseCondition& condition = Prepare(name, parameters);
    if (condition.Check()) continue;
    return showTips ? Refuse(condition.GetDescription()) : false;
  }
  return true;
}

std::string ConditionManager::GetDescription(const ConditionSet& conditionParamMap) {
  std::vector<std::string> descriptions;
  for (const auto& [name, parameters] : conditionParamMap) {
    const BaseCondition& condition = Prepare(name, parameters);
    const std::string_view color = condition.Check() ? kMetColor : kUnmetColor;
    descriptions.push_back(fmt::format("<color={}>{}</color>", color, condition.GetDescription()));
  }
  return Join(descriptions, ";");
}

const BaseCondition& ConditionManager::Prepare(const std::string& name, const ConditionParameters& parameters) {
  const auto found = conditionMap_.find(name);
  if (found == conditionMap_.end()) throw ArgumentError("conditionParamMap", "Unknown condition " + name);
  found->second->Deserialization(parameters);
  return *found->second;
}

}  // namespace qelmara
