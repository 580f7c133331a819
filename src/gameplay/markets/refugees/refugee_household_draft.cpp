/*
 * Turns a household template into the inputs for making its people, one slot at a time. TryCreate
 * settles in advance what the household shares: parent-first order, ages, surname and taste. The
 * caller then walks the ordered slots, asking BuildContext for each and handing the finished
 * record to AddMember, which is how later slots find their parents. CollectCouples reads the same
 * map of members, so it belongs after the last AddMember.
 */
#include "gameplay/markets/refugees/refugee_household_draft.h"

#include "base/ranges.h"
#include "core/global_defines.h"
#include "gameplay/lineage/generation/role_archive_utils.h"
#include "gameplay/lineage/names/chinese_name_generator.h"

namespace qelmara {
namespace {

// The plain tastes have consecutive ids.
constexpr int kFirstPlainTaste = GlobalDefines::特质_喜爱稻谷;
constexpr int kLastPlainTaste = 8016;

}  // namespace

std::optional<RefugeeHouseholdDraft> RefugeeHouseholdDraft::TryCreate(int householdId, RngScope& rng,
                                                                      std::optional<int> householdTraitId) {
  // The order and the ages are settled before the surname and taste are drawn, so a template that
  // fails there costs neither draw. A failed ordering also leaves the ages empty, and one test
  // covers both.
  RefugeeHouseholdDraft draft;
  draft.slots_ = RefugeeHouseholdCore::CollectSlots(householdId);
  auto ordered = RefugeeHouseholdCore::TryTopoOrder(draft.slots_);
  auto ages = ordered ? RefugeeHouseholdAges::TryResolve(*ordered, rng) : std::nullopt;
  if (!ages) return std::nullopt;

  draft.ordered_ = std::move(*ordered);
  draft.ages_ = std::move(*ages);
  draft.surname_ = ChineseNameGenerator::GenerateSurname();
  draft.householdTraitId_ = householdTraitId ? *householdTraitId : rng.Range(kFirstPlainTaste, kLastPlainTaste);
  // Only a pointer is kept, and BuildContext passes it on, so the caller's stream must outlive the
  // draft.
  draft.rng_ = &rng;
  return draft;
}

// Parents are looked up among members already added; an absent parent becomes null. The age lookup
// throws for a slot that was given no age.
RoleGenerateContext RefugeeHouseholdDraft::BuildContext(const cfg::RefugeeMemberSlot& slot) const {
  RoleGenerateContext context{.CustomFather = MemberOf(slot.FatherId),
                              .CustomMother = MemberOf(slot.MotherId),
                              .CustomSurname = surname_,
                              .SpecifiedGender = slot.Gender,
                              .SpecifiedHouseholdTraitId = householdTraitId_,
                              .AssignDirectionTraitsOnCreate = true,
                              .CustomAge = ages_.at(slot.Id),
                              .ParentMarriageForm = MarriageForm::TakeWife,
                              .Random = rng_};
  context.BindCustomParentsAsNominal = context.HasParents();
  // Children follow their actual father's surname, which differs from the household's if he
  // married in.
  if (context.HasFather()) context.CustomSurname = context.CustomFather->identity().surname();
  if (RefugeeHouseholdCore::IsMarriedIn(slot)) context.CustomSurname = ChineseNameGenerator::GenerateSurname();
  return context;
}

void RefugeeHouseholdDraft::AddMember(const cfg::RefugeeMemberSlot& slot, msg::RoleInfo& member) {
  RoleArchiveUtils::LinkChild(member, MemberOf(slot.FatherId), MemberOf(slot.MotherId), MarriageForm::TakeWife);
  members_[slot.Id] = &member;
}

std::vector<RefugeeHouseholdDraft::Couple> RefugeeHouseholdDraft::CollectCouples() const {
  std::vector<Couple> couples;
  for (const auto* slot : slots_) {
    msg::RoleInfo* one = MemberOf(slot->Id);
    msg::RoleInfo* other = MemberOf(slot->SpouseOfId);
    if (one == nullptr || other == nullptr || one->identity().is_male() == other->identity().is_male()) continue;
    // The husband always goes first, so two slots naming each other give equal couples and the
    // second is dropped. If slot 2, a woman, names slot 1, a man, only slot 2 yields a pair: {slot
    // 1, slot 2}.
    const Couple couple = one->identity().is_male() ? Couple{one, other} : Couple{other, one};
    if (!Contains(couples, couple)) couples.push_back(couple);
  }
  return couples;
}

msg::RoleInfo* RefugeeHouseholdDraft::MemberOf(int slotId) const {
  const auto found = members_.find(slotId);
  return found != members_.end() ? found->second : nullptr;
}

}  // namespace qelmara
