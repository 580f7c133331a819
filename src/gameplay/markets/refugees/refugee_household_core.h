#pragma once

#include <optional>
#include <vector>

#include "config/tables/tb_refugee_household.h"
#include "config/tables/tb_refugee_member_slot.h"
#include "core/random/rng_scope.h"

namespace qelmara {

using RefugeeSlots = std::vector<const cfg::RefugeeMemberSlot*>;

// Chooses among the templates of refugee households, and reads their members.
class RefugeeHouseholdCore {
 public:
  // Draws from the world's stream unless one is given. Null when no template has any weight.
  static const cfg::RefugeeHousehold* PickWeightedHousehold(RngScope* rng = nullptr);
  static RefugeeSlots CollectSlots(int householdId);
  // Parents before children. Nothing for no slots, a parent outside the household, or a cycle.
  static std::optional<RefugeeSlots> TryTopoOrder(const RefugeeSlots& slots);

  static bool IsRoot(const cfg::RefugeeMemberSlot& slot) { return slot.FatherId == 0 && slot.MotherId == 0; }
  static bool IsMarriedIn(const cfg::RefugeeMemberSlot& slot) { return IsRoot(slot) && slot.SpouseOfId != 0; }
};

}  // namespace qelmara
