/*
 * Finds the living members of a branch and picks the few key roles kept in its record. A refresh
 * gathers the members, ranks them by one rule for the main house and another for the other
 * branches, and rewrites the record's id list. GetKeyRoles later reads that list and does not rank
 * again, so a change of membership, age or leader shows only after the next refresh.
 */
#include "gameplay/branches/family_faction_member_helper.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// A reference, so a value stored in GlobalDefines after static initialisation is still seen; a
// copy would keep the early one.
const int& kMaxKeyRoles = GlobalDefines::族内势力_关键角色上限;

// Being on the living list is not enough: the person must still be found alive and carry both this
// family's id and this branch's. Branch 0 visits nobody.
template <typename Visit>
void ForEachAliveMember(int factionId, const Family* family, Visit visit) {
  family = BranchedFamily(family);
  if (factionId == 0 || family == nullptr) return;
  for (const RoleId id : family->livingRoleList()) {
    RoleBasic* member = RoleManager::Instance().GetAliveRole(id);
    if (member != nullptr && member->familyId() == family->familyId() && member->factionId() == factionId) {
      visit(member);
    }
  }
}

// Keeps the order of the ids and drops those without a living person, so the result can be shorter
// than the input.
RoleList FindRoles(std::span<const RoleId> ids) {
  RoleList roles;
  for (const RoleId id : ids) {
    if (RoleBasic* role = RoleManager::Instance().GetAliveRole(id)) roles.push_back(role);
  }
  return roles;
}

}  // namespace

RoleList FamilyFactionMemberHelper::GetAliveMembers(int factionId, const Family* family) {
  RoleList members;
  ForEachAliveMember(factionId, family, [&](RoleBasic* member) { members.push_back(member); });
  return members;
}

int FamilyFactionMemberHelper::GetAliveCount(int factionId, const Family* family) {
  int count = 0;
  ForEachAliveMember(factionId, family, [&](RoleBasic*) { ++count; });
  return count;
}

// Both sides must agree: this person's record is open (end turn 0) with a dominant partner, and
// the living master holds an active record of this person in return. A one-sided record is passed
// over and the search goes on.
RoleBasic* FamilyFactionMemberHelper::TryGetActiveSideMaster(const RoleBasic* role) {
  if (role == nullptr) return nullptr;
  for (const msg::PartnerRecord& record : role->partnerList()) {
    if (record.end_turn() != 0 || record.partner_tier() != msg::PartnerTier::PARTNER_TIER_DOMINANT) continue;
    RoleBasic* master = RoleManager::Instance().GetAliveRole(record.partner_id());
    if (master != nullptr && GenealogyRules::HasActiveSidePartnerRecord(master, role->id())) return master;
  }
  return nullptr;
}

// A branch without a record gives an empty list even when it has living members.
RoleList FamilyFactionMemberHelper::GetKeyRoles(int factionId, const Family* family) {
  const auto* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  return entry != nullptr ? FindRoles(AsSpan(entry->key_role_ids())) : RoleList{};
}

bool FamilyFactionMemberHelper::IsKeyRoleCandidate(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && role->isAdult() && !IsActiveSidePartnerSubject(role);
}

// The id decides, not the record's kind, so servant branches are ranked by the same rule as outer
// ones.
RoleList FamilyFactionMemberHelper::SelectKeyRoles(int factionId, const Family* family, const RoleList& members) {
  return factionId == FamilyFactionHelper::GetOfficialFactionId(family) ? SelectMainHouseKeyRoles(members, family)
                                                                        : SelectExternalKeyRoles(members, family);
}

// Fills the places in rounds, each taking only what the earlier ones left. With a limit of 5, a
// leader, a spouse and two from the son list leave one place for the eldest other candidate.
// Without a leader only the last round runs.
RoleList FamilyFactionMemberHelper::SelectMainHouseKeyRoles(const RoleList& members, const Family* family) {
  RoleList selected;
  const auto addEldestOf = [&](const RoleList& people) {
    RoleList eldest;
    for (RoleBasic* role : people) {
      if (!IsKeyRoleCandidate(role) || Contains(selected, role)) continue;
      // The selected list grows only after the loop, so the limit is fixed for the round; once all
      // places are taken it is 0 and InsertByAge adds nobody.
      InsertByAge(eldest, role, kMaxKeyRoles - CountOf(selected));
    }
    selected.insert(selected.end(), eldest.begin(), eldest.end());
  };
  // GetRole can give null or a dead person, and a relative may be in another branch; a list of the
  // branch's living members holds none of these.
  const auto isMember = [&](RoleBasic* role) { return Contains(members, role); };

  family = OrPlayerFamily(family);
  const RoleManager& roles = RoleManager::Instance();
  if (RoleBasic* leader = family != nullptr ? roles.GetRole(family->leaderId()) : nullptr) {
    // One round each, so the leader stays ahead of an older spouse.
    for (RoleBasic* role : {leader, roles.GetRole(leader->curMarryId())}) {
      if (isMember(role)) addEldestOf({role});
    }
    addEldestOf(Filter(FindRoles(leader->sonIdList()), isMember));
  }
  addEldestOf(members);
  return selected;
}

RoleList FamilyFactionMemberHelper::SelectExternalKeyRoles(const RoleList& members, const Family* family) {
  std::vector<AuthorityCandidate> candidates;
  for (RoleBasic* member : Filter(members, IsKeyRoleCandidate)) {
    candidates.push_back({member, FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(member, family)});
  }
  // The order is total, as ids differ, so a partial sort is repeatable.
  const auto chosenEnd = candidates.begin() + std::min(kMaxKeyRoles, CountOf(candidates));
  // Places past chosenEnd are left in no particular order and are not read.
  std::partial_sort(candidates.begin(), chosenEnd, candidates.end(), [](const auto& a, const auto& b) {
    return CompareAuthority(a, b, GlobalDefines::族内势力_关键角色权柄优先门槛);
  });

  RoleList selected;
  for (auto it = candidates.begin(); it != chosenEnd; ++it) selected.push_back(it->Role);
  return selected;
}

// Expects a list already in this order. With a limit of 2 and ages 60 and 50 held, someone of 55
// goes between them and the one of 50 drops off the end.
void FamilyFactionMemberHelper::InsertByAge(RoleList& ranked, RoleBasic* role, int limit) {
  if (role == nullptr || limit < 1 || Contains(ranked, role)) return;
  ranked.insert(std::upper_bound(ranked.begin(), ranked.end(), role, CompareByAgeThenId), role);
  if (CountOf(ranked) > limit) ranked.resize(limit);
}

// Weights below the threshold form one group, ranked by age behind everyone at or above it. With a
// threshold of 50, 80 beats 60 and 60 beats 40, but 40 against 30 goes by age. Testing the larger
// weight of the two keeps the order consistent, as sorting requires.
bool FamilyFactionMemberHelper::CompareAuthority(const AuthorityCandidate& a, const AuthorityCandidate& b,
                                                 int threshold) {
  if (a.Weight != b.Weight && std::max(a.Weight, b.Weight) >= threshold) return a.Weight > b.Weight;
  return CompareByAgeThenId(a.Role, b.Role);
}

bool FamilyFactionMemberHelper::CompareByAgeThenId(const RoleBasic* a, const RoleBasic* b) {
  return a->yearAge() != b->yearAge() ? a->yearAge() > b->yearAge() : a->id() < b->id();
}

void FamilyFactionMemberHelper::RefreshKeyRoleIds(int factionId, Family* family) {
  RefreshKeyRoleIds(factionId, family, GetAliveMembers(factionId, family));
}

// The members must be the living ones of this very branch, as nothing here checks them.
void FamilyFactionMemberHelper::RefreshKeyRoleIds(int factionId, Family* family, const RoleList& members) {
  family = BranchedFamily(family);
  auto* entry = FamilyFactionHelper::EnsureFactionEntry(family, factionId);
  if (entry == nullptr) return;
  entry->clear_key_role_ids();
  for (const RoleBasic* role : SelectKeyRoles(factionId, family, members)) entry->add_key_role_ids(role->id());
}

// One snapshot serves all branches, instead of a walk through the living list for each. A known
// branch without living members gets an empty list, which clears its key roles. The ids are
// collected before the loop because a refresh can add records.
void FamilyFactionMemberHelper::RefreshAllKeyRoleIds(Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  OrderedSet<int> factionIds;
  FamilyFactionHelper::CollectKnownFactionIds(family, factionIds);
  const auto snapshot = FamilyFactionMemberSnapshot::Create(family, {.includeMembers = true});
  for (const int factionId : factionIds) RefreshKeyRoleIds(factionId, family, snapshot.GetMembers(factionId));
}

}  // namespace qelmara
