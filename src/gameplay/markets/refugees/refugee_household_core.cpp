/*
 * Picks a household template by weight, gathers its member slots and orders them so that parents
 * precede their children. The returned pointers refer to rows of the config tables, not to copies.
 */
#include "gameplay/markets/refugees/refugee_household_core.h"

#include <unordered_map>

#include "core/random/pick_weighted.h"

namespace qelmara {

const cfg::RefugeeHousehold* RefugeeHouseholdCore::PickWeightedHousehold(RngScope* rng) {
  return PickWeighted(
      Table<cfg::TbRefugeeHousehold>().DataList(), [](const auto& row) { return row.Weight; }, rng);
}

RefugeeSlots RefugeeHouseholdCore::CollectSlots(int householdId) {
  RefugeeSlots slots;
  for (const auto& slot : Table<cfg::TbRefugeeMemberSlot>().DataList()) {
    if (slot.HouseholdId == householdId) slots.push_back(&slot);
  }
  return slots;
}

std::optional<RefugeeSlots> RefugeeHouseholdCore::TryTopoOrder(const RefugeeSlots& slots) {
  RefugeeSlots ordered;
  std::unordered_map<int, int> parentsToCome;
  for (const auto* slot : slots) {
    // Counts the parents each slot waits for, 0 to 2; a repeated id rejects the whole household.
    if (!parentsToCome.emplace(slot->Id, (slot->FatherId != 0) + (slot->MotherId != 0)).second) return std::nullopt;
    if (IsRoot(*slot)) ordered.push_back(slot);
  }

  // The list is its own queue. Whoever waits for a stranger, or for a descendant, never enters it.
  for (std::size_t next = 0; next < ordered.size(); ++next) {
    const int parentId = ordered[next]->Id;
    for (const auto* child : slots) {
      const int links = (child->FatherId == parentId) + (child->MotherId == parentId);
      // A child with two listed parents starts at 2 and enters when the second is reached. One
      // slot named as both parents removes both links at once.
      if (links > 0 && (parentsToCome[child->Id] -= links) == 0) ordered.push_back(child);
    }
  }
  // A shorter list means somebody never entered; an empty household is refused too.
  if (slots.empty() || ordered.size() != slots.size()) return std::nullopt;
  return ordered;
}

}  // namespace qelmara
