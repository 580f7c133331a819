/*
 * Draws random ages for a household so that parents, children and spouses fit together. Solve
 * first links partners, then works out the lowest age each slot may have from its descendants, and
 * only then draws ages, parents before children. Both passes recurse through the family links and
 * share visiting_ to notice loops. The draws rely on every minimum being known.
 */
#include "gameplay/markets/refugees/refugee_household_ages.h"

#include <algorithm>
#include <unordered_set>

#include "gameplay/lineage/generation/family_trees/family_tree_gen_profile.h"

namespace qelmara {
namespace {

using Slot = cfg::RefugeeMemberSlot;

constexpr FamilyTreeGenProfile kProfile;
constexpr int kSpouseDelta = RefugeeHouseholdAges::SpouseAgeDelta;

// A null parent has no children, so a missing partner can be passed without a check.
bool IsChildOf(const Slot& child, const Slot* parent) {
  return parent != nullptr && (child.FatherId == parent->Id || child.MotherId == parent->Id);
}

// The one of a couple whose age is drawn first.
bool IsAnchor(const Slot& slot, const Slot& partner) {
  using Core = RefugeeHouseholdCore;
  // Someone born into the household goes before someone who married in, then a root before a
  // non-root, then the lower id: of two otherwise equal slots 3 and 7, slot 3 is the anchor.
  // Exactly one of a couple qualifies, which EnsureAge relies on.
  if (Core::IsMarriedIn(slot) != Core::IsMarriedIn(partner)) return Core::IsMarriedIn(partner);
  if (Core::IsRoot(slot) != Core::IsRoot(partner)) return Core::IsRoot(slot);
  return slot.Id < partner.Id;
}

// One run: minimum ages from the youngest up, then the draws from the oldest down.
class Solve {
 public:
  Solve(const RefugeeSlots& ordered, RngScope& rng) : ordered_(ordered), rng_(rng) {
    for (const Slot* slot : ordered_) LinkPartners(slot, Find(slot->SpouseOfId));
  }

  std::optional<RefugeeHouseholdAges::AgeBySlotId> Run() {
    for (const Slot* slot : ordered_) MinimumAge(*slot);
    if (!std::ranges::all_of(ordered_, [this](const Slot* slot) { return EnsureAge(slot); })) return std::nullopt;
    return ages_;
  }

 private:
  const Slot* Find(int id) const {
    const auto found = std::ranges::find(ordered_, id, &Slot::Id);
    return id != 0 && found != ordered_.end() ? *found : nullptr;
  }

  const Slot* PartnerOf(const Slot& slot) const {
    const auto found = partnerOf_.find(slot.Id);
    return found != partnerOf_.end() ? found->second : nullptr;
  }

  void LinkPartners(const Slot* a, const Slot* b) {
    // The first link wins: a slot that already has a partner is not linked again, so links stay
    // mutual.
    if (b == nullptr || a == b || PartnerOf(*a) != nullptr || PartnerOf(*b) != nullptr) return;
    partnerOf_[a->Id] = b;
    partnerOf_[b->Id] = a;
  }

  int MinimumAge(const Slot& slot) {
    if (const auto known = minimums_.find(slot.Id); known != minimums_.end()) return known->second;
    // A slot met again while its own minimum is being worked out counts as 0, which ends the
    // recursion.
    if (!visiting_.insert(slot.Id).second) return 0;

    const Slot* partner = PartnerOf(slot);
    int minimum = 0;
    for (const Slot* child : ordered_) {
      // The partner's children count too, so both spouses are old enough for all of them.
      if (child == &slot || child == partner || !(IsChildOf(*child, &slot) || IsChildOf(*child, partner))) continue;
      minimum = std::max(minimum, MinimumAge(*child) + kProfile.MinParentChildAgeGap);
    }
    if (partner != nullptr)
      minimum = std::max(minimum, kProfile.MinExpandAge) + (IsAnchor(slot, *partner) ? kSpouseDelta : 0);

    // Removed again so that visiting_ is empty when the draws begin and EnsureAge can reuse it.
    visiting_.erase(slot.Id);
    return minimums_[slot.Id] = minimum;
  }

  // False when the age depends on itself, as when partners are also parent and child.
  bool EnsureAge(const Slot* slot) {
    if (slot == nullptr || ages_.contains(slot->Id)) return true;
    const Slot* partner = PartnerOf(*slot);
    // The anchor's draw sets both ages, so this goes one step at most.
    if (partner != nullptr && !IsAnchor(*slot, *partner)) return EnsureAge(partner);
    // The mark is not removed: a finished slot is caught by the ages_ check above, so meeting a
    // mark here means a loop.
    if (!visiting_.insert(slot->Id).second || !EnsureAge(Find(slot->FatherId)) || !EnsureAge(Find(slot->MotherId)))
      return false;

    const int age = ages_[slot->Id] = DrawOwnAge(*slot);
    // An anchor aged 30 gives a partner between 25 and 35. The extra years in the anchor's minimum
    // keep that lower bound from falling below the partner's own minimum.
    if (partner != nullptr) ages_[partner->Id] = Draw(*partner, age - kSpouseDelta, age + kSpouseDelta);
    return true;
  }

  int DrawOwnAge(const Slot& slot) {
    std::optional<int> parentAge;
    // The younger known parent sets the range, so the minimum gap holds for both: with parents of
    // 45 and 40, it is measured from 40. Without a known parent, the age is drawn as for a
    // household head.
    for (const int id : {slot.FatherId, slot.MotherId}) {
      if (const auto found = ages_.find(id); found != ages_.end())
        parentAge = std::min(parentAge.value_or(found->second), found->second);
    }
    if (!parentAge) return Draw(slot, kProfile.MinExpandAge, kProfile.HeadMaxAge);
    return Draw(slot, *parentAge - kProfile.MaxParentChildAgeGap, *parentAge - kProfile.MinParentChildAgeGap);
  }

  // The slot's minimum outranks both bounds.
  int Draw(const Slot& slot, int low, int high) {
    // With a minimum of 30, bounds of 15 and 25 become 30 and 30.
    low = std::max(low, minimums_.at(slot.Id));
    return rng_.Range(low, std::max(low, high));
  }

  const RefugeeSlots& ordered_;
  RngScope& rng_;
  std::unordered_map<int, const Slot*> partnerOf_;
  std::unordered_map<int, int> minimums_;
  std::unordered_set<int> visiting_;
  RefugeeHouseholdAges::AgeBySlotId ages_;
};

}  // namespace

std::optional<RefugeeHouseholdAges::AgeBySlotId> RefugeeHouseholdAges::TryResolve(const RefugeeSlots& ordered,
                                                                                  RngScope& rng) {
  if (ordered.empty()) return std::nullopt;
  return Solve(ordered, rng).Run();
}

}  // namespace qelmara
