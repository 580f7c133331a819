/*
 * Create makes a single walk through the living list, and the getters only look up what it stored.
 * Options must ask for what will be read: without includeMembers the lists are empty, and without
 * includeAuthority the scores and ratios are 0.
 */
#include "gameplay/branches/family_faction_member_snapshot.h"

#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

FamilyFactionMemberSnapshot FamilyFactionMemberSnapshot::Create(const Family* family, const Options& options) {
  FamilyFactionMemberSnapshot snapshot;
  if (family == nullptr || !family->IsPlayer()) return snapshot;

  for (const RoleId id : family->livingRoleList()) {
    RoleBasic* member = RoleManager::Instance().GetAliveRole(id);
    if (member == nullptr || member->factionId() == 0) continue;

    const int factionId = member->factionId();
    if (options.factionIds != nullptr && factionId != options.excludedFactionId) options.factionIds->insert(factionId);
    const int weight =
        options.includeAuthority ? FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(member, family) : 0;
    snapshot.totalAuthorityScore_ += weight;
    // Someone listed under another family id still counts in the total and the id set but joins no
    // group, so the groups' scores can add up to less than the total.
    if (member->familyId() != family->familyId()) continue;

    Group& group = snapshot.groups_[factionId];
    if (options.includeMembers) group.Members.push_back(member);
    ++group.AliveCount;
    group.AuthorityScore += weight;
    ++snapshot.aliveCount_;
  }
  return snapshot;
}

const FamilyFactionMemberSnapshot::Group* FamilyFactionMemberSnapshot::GetGroup(int factionId) const {
  const auto found = groups_.find(factionId);
  return found != groups_.end() ? &found->second : nullptr;
}

const RoleList& FamilyFactionMemberSnapshot::GetMembers(int factionId) const {
  // Static, so the returned reference outlives the call.
  static const RoleList kNobody;
  const Group* group = GetGroup(factionId);
  return group != nullptr ? group->Members : kNobody;
}

float FamilyFactionMemberSnapshot::GetAuthorityRatio(int factionId) const {
  const Group* group = GetGroup(factionId);
  // The test on the total prevents a division by zero. A score of 30 in a total of 120 gives 0.25.
  if (group == nullptr || totalAuthorityScore_ < 1) return 0;
  return static_cast<float>(group->AuthorityScore) / static_cast<float>(totalAuthorityScore_);
}

}  // namespace qelmara
