#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "gameplay/conditions/base_condition.h"

namespace qelmara {

// Parameters by the name of their condition.
using ConditionSet = OrderedMap<std::string, ConditionParameters>;

// Checks and words conditions by name. A name that is not registered throws ArgumentError.
class ConditionManager : public Singleton<ConditionManager> {
 public:
  ConditionManager();

  // Stops at the first condition that is not met, which is the one that the tip describes.
  bool Check(const ConditionSet& conditionParamMap, bool showTips);

 private:
  const BaseCondition& Prepare(const std::string& name, const ConditionParameters& parameters);

  std::map<std::string, std::unique_ptr<BaseCondition>> conditionMap_;
};

}  // namespace qelmara
