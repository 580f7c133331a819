#pragma once

#include "gameplay/conditions/base_condition.h"

namespace qelmara {

// The player holds at least so many of an item.
class ItemNeedCondition final : public BaseCondition {
 public:
  bool Check() const override;
  std::string GetDescription() const override;
  // A parameter that is absent or no number keeps its previous value.
  void Deserialization(const ConditionParameters& parameters) override;

 private:
  int itemId_ = 0;
  int itemCount_ = 0;
};

}  // namespace qelmara
