#pragma once

#include <string>

#include "base/ordered.h"

namespace qelmara {

using ConditionParameters = OrderedMap<std::string, std::string>;

// Something that the player must meet, set up from text parameters.
class BaseCondition {
 public:
  virtual ~BaseCondition() = default;

  virtual bool Check() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual void Deserialization(const ConditionParameters&) {}
};

}  // namespace qelmara
