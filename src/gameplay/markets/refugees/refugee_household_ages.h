#pragma once

#include <optional>
#include <unordered_map>

#include "gameplay/markets/refugees/refugee_household_core.h"

namespace qelmara {

// Gives the members of a household ages that fit their marriages and children.
class RefugeeHouseholdAges {
 public:
  using AgeBySlotId = std::unordered_map<int, int>;

  static constexpr int SpouseAgeDelta = 5;

  // Nothing for no slots, or when somebody's age would depend on itself.
  static std::optional<AgeBySlotId> TryResolve(const RefugeeSlots& ordered, RngScope& rng);
};

}  // namespace qelmara
