/*
 * Writes whole households into a clan's records. For each one it picks a weighted template, drafts
 * its members, adds them with their genealogy books, and finally records the marriages. The draft
 * collects the created members along the way, so couples can be paired once everyone has an id.
 */
#include "gameplay/markets/refugees/refugee_household_archive_helper.h"

#include "gameplay/lineage/genealogy_archive_utils.h"
#include "gameplay/lineage/generation/role_archive_utils.h"
#include "gameplay/markets/refugees/refugee_household_draft.h"
#include "messages/genealogy.h"

namespace qelmara {

void RefugeeHouseholdArchiveHelper::AppendHouseholds(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                                     msg::GenealogyModule& genealogyModule, int householdCount,
                                                     RngScope& rng) {
  for (int i = 0; i < householdCount; ++i) {
    const cfg::RefugeeHousehold* household = RefugeeHouseholdCore::PickWeightedHousehold(&rng);
    // With no template to pick, the remaining households are dropped as well.
    if (household == nullptr) return;
    // A failed household is skipped and not retried, so fewer than householdCount may be added.
    TryAppendOne(roleModule, family, genealogyModule, household->Id, rng);
  }
}

bool RefugeeHouseholdArchiveHelper::TryAppendOne(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                                 msg::GenealogyModule& genealogyModule, int householdId,
                                                 RngScope& rng) {
  auto draft = RefugeeHouseholdDraft::TryCreate(householdId, rng);
  // Leaves before any record is touched.
  if (!draft) return false;

  int sharedBookId = 0;
  for (const auto* slot : draft->orderedSlots()) {
    msg::RoleInfo& member = RoleArchiveUtils::AddMember(roleModule, family, draft->BuildContext(*slot));
    msg::RoleIdentity& identity = *member.mutable_identity();
    // Whoever married in gets a personal book under their own surname; the others share one.
    if (RefugeeHouseholdCore::IsMarriedIn(*slot)) {
      identity.set_genealogy_id(
          GenealogyArchiveUtils::CreatePersonal(genealogyModule, member.id(), identity.surname()).id());
    } else {
      // Zero means no shared book yet. The first member who did not marry in creates it, and later
      // ones reuse its id.
      if (sharedBookId == 0)
        sharedBookId = GenealogyArchiveUtils::Create(genealogyModule, member.id(), draft->surname()).id();
      identity.set_genealogy_id(sharedBookId);
    }
    draft->AddMember(*slot, member);
  }

  for (const auto& [husband, wife] : draft->CollectCouples()) {
    // Each spouse gets a record naming the other, both with the same marriage form.
    RoleArchiveUtils::AddSpouseRecord(*husband, wife->id(), MarriageForm::TakeWife, 0, 0);
    RoleArchiveUtils::AddSpouseRecord(*wife, husband->id(), MarriageForm::TakeWife, 0, 0);
  }
  return true;
}

}  // namespace qelmara
