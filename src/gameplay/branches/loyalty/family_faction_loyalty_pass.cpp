/*
 * Applies the yearly loyalty change to the branches that have an entry, leaving out the main
 * house. One snapshot is made before the loop and serves them all, so no branch's authority
 * depends on its place in the order.
 */
#include "gameplay/branches/loyalty/family_faction_loyalty_pass.h"

#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"

namespace qelmara {

void FamilyFactionLoyaltyPass::Run(Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return;

  const int officialId = family->officialGenealogyId();
  OrderedSet<int> factionIds = FamilyFactionHelper::CollectEntryFactionIds(family);
  // The main house goes before the snapshot is made, because the same set tells the snapshot which
  // branches to cover.
  factionIds.erase(officialId);
  const auto snapshot = FamilyFactionMemberSnapshot::Create(
      family, {.factionIds = &factionIds, .includeAuthority = true, .excludedFactionId = officialId});
  for (const int factionId : factionIds)
    FamilyFactionLoyaltyHelper::TryApplyAnnualLoyalty(factionId, *family, snapshot);
}

}  // namespace qelmara
