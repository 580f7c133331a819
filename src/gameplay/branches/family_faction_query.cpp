/*
 * Gathers what the other helpers know of each branch into a view and sorts the views for display.
 * BuildAllViews collects the known branch ids and calls BuildView for each one but 0; BuildView
 * fills in defaults where a branch has no record. The key roles come from the stored list, so they
 * are as fresh as its last refresh.
 */
#include "gameplay/branches/family_faction_query.h"

#include <algorithm>

#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "messages/family.h"

namespace qelmara {

std::vector<FamilyFactionView> FamilyFactionQuery::BuildAllViews(const Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  OrderedSet<int> factionIds;
  FamilyFactionHelper::CollectKnownFactionIds(family, factionIds);
  std::vector<FamilyFactionView> views;
  for (const int factionId : factionIds) {
    if (factionId != 0) views.push_back(BuildView(factionId, family));
  }
  std::ranges::stable_sort(views, [](const FamilyFactionView& a, const FamilyFactionView& b) {
    const auto key = [](const FamilyFactionView& view) {
      // Tuples compare from the left with the smaller first, so the score is negated to put the
      // larger one ahead, and the mark is inverted because false sorts before true. Two unmarked
      // outer branches with scores 40 and 90 become -40 and -90, and the 90 is listed first. The
      // id settles what is left.
      return std::tuple(KindSortOrder(view.Kind), !view.HasIntrigueRedDot, -view.AuthorityScore, view.FactionId);
    };
    return key(a) < key(b);
  });
  return views;
}

FamilyFactionView FamilyFactionQuery::BuildView(int factionId, const Family* family) {
  family = OrPlayerFamily(family);
  FamilyFactionView view;
  view.FactionId = factionId;
  view.Kind = FamilyFactionHelper::ResolveKind(factionId, family);
  view.IsMainHouse = view.Kind == FamilyFactionKind::Main;
  view.IsServantHouse = view.Kind == FamilyFactionKind::Servant;
  view.AliveCount = FamilyFactionMemberHelper::GetAliveCount(factionId, family);
  view.AuthorityScore = FamilyFactionAuthorityHelper::GetFactionAuthorityScore(factionId, family);
  view.AuthorityRatio = FamilyFactionAuthorityHelper::GetAuthorityRatio(factionId, family);
  view.AuthorityTierCfg = FamilyFactionAuthorityHelper::GetAuthorityTierCfg(view.AuthorityRatio);
  view.AuthorityTier = FamilyFactionAuthorityHelper::GetAuthorityTierKind(factionId, family);

  const msg::FamilyFactionEntry* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  // The main house keeps the view's initial 0; another branch without a record shows the starting
  // value from GlobalDefines.
  if (!view.IsMainHouse) view.Loyalty = entry != nullptr ? entry->loyalty() : GlobalDefines::族内势力_忠诚开局;
  view.UpkeepTier = entry != nullptr ? entry->upkeep_tier() : 0;
  view.UpkeepTierCfg = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(view.UpkeepTier);

  view.KeyRoles = FamilyFactionMemberHelper::GetKeyRoles(factionId, family);
  view.HouseholdDemand = FamilyFactionHouseholdHelper::GetFactionHouseholdDemand(
      factionId, family, FamilyFactionMemberHelper::GetAliveMembers(factionId, family));
  // The loop runs to the end even after a mark is found, as each key role needs an attitude; the
  // test on the mark only spares further lookups.
  for (const RoleBasic* role : view.KeyRoles) {
    view.KeyRoleAttitudes[role->id()] = FamilyFactionAttitudeHelper::ResolveAttitude(role);
    if (!view.HasIntrigueRedDot && OuterFactionIntrigueHelper::HasIntrigueFlag(role)) view.HasIntrigueRedDot = true;
  }
  return view;
}

// Unspecified falls under the default and is listed among the outer branches.
int FamilyFactionQuery::KindSortOrder(FamilyFactionKind kind) {
  switch (kind) {
    case FamilyFactionKind::Main:
      return 0;
    case FamilyFactionKind::Servant:
      return 2;
    default:
      return 1;
  }
}

}  // namespace qelmara
