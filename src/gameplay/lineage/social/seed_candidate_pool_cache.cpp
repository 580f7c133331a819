#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

const RoleList& SeedCandidatePoolCache::GetFamilyPool(FamilyId familyId, YearAgeRange ages,
                                                      std::optional<bool> isMale) {
  const auto [pool, isNew] = pools_.try_emplace({familyId, ages.min, ages.max, isMale});
  if (isNew) {
    for (const Member& member : MembersOf(familyId)) {
      if (ages.Contains(member.yearAge) && (!isMale || member.isMale == *isMale)) pool->second.push_back(member.role);
    }
  }
  return pool->second;
}

const std::vector<SeedCandidatePoolCache::Member>& SeedCandidatePoolCache::MembersOf(FamilyId familyId) {
  const auto [members, isNew] = members_.try_emplace(familyId);
  if (isNew) {
    const RoleList& living = RoleManager::Instance().GetAliveRolesOfFamily(familyId);
    members->second.reserve(living.size());
    for (RoleBasic* role : living) members->second.push_back({role, role->yearAge(), role->isMale()});
  }
  return members->second;
}

}  // namespace qelmara
