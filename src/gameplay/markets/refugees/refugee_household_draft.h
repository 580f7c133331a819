#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/markets/refugees/refugee_household_ages.h"

namespace qelmara {

// A household on its way from template to people, whether in play or in a new world's records.
class RefugeeHouseholdDraft {
 public:
  struct Couple {
    msg::RoleInfo* husband = nullptr;
    msg::RoleInfo* wife = nullptr;

    friend bool operator==(const Couple&, const Couple&) = default;
  };

  // Draws the ages, the surname and, unless it is given, the household's taste.
  static std::optional<RefugeeHouseholdDraft> TryCreate(int householdId, RngScope& rng,
                                                        std::optional<int> householdTraitId = {});

  const RefugeeSlots& orderedSlots() const { return ordered_; }
  const std::string& surname() const { return surname_; }

  // Draws a surname for somebody who married in.
  RoleGenerateContext BuildContext(const cfg::RefugeeMemberSlot& slot) const;
  // Links the member to the parents made before. The record must stay where it is.
  void AddMember(const cfg::RefugeeMemberSlot& slot, msg::RoleInfo& member);
  // Each man and woman whom the template marries, once.
  std::vector<Couple> CollectCouples() const;

 private:
  msg::RoleInfo* MemberOf(int slotId) const;

  RefugeeSlots slots_;
  RefugeeSlots ordered_;
  RefugeeHouseholdAges::AgeBySlotId ages_;
  std::string surname_;
  int householdTraitId_ = 0;
  RngScope* rng_ = nullptr;
  std::unordered_map<int, msg::RoleInfo*> members_;
};

}  // namespace qelmara
