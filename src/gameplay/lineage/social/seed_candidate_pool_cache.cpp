#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

const RoleList& SeedCandidatePoolCache::GetFamilyPool(FamilyId familyId, YearAgeRange ages,
                                                      std::optional<bool> isMale) {
  const auto [pool, isNew] = pools_.try_emplace({familyId, ages.min, ages.max, isMale});
  if (isNew) {
    // Thousands of windows a year: a scan without branches into a scratch list, then one exact copy.
    const Members& members = MembersOf(familyId, isMale);
    scratch_.resize(members.roles.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < members.roles.size(); ++i) {
      scratch_[count] = members.roles[i];
      count += static_cast<std::size_t>(ages.Contains(members.yearAges[i]));
    }
    pool->second.assign(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return pool->second;
}

const SeedCandidatePoolCache::Members& SeedCandidatePoolCache::MembersOf(FamilyId familyId,
                                                                         std::optional<bool> isMale) {
  const auto [members, isNew] = members_.try_emplace({familyId, isMale});
  if (isNew) {
    for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(familyId)) {
      if (isMale && role->isMale() != *isMale) continue;
      members->second.roles.push_back(role);
      members->second.yearAges.push_back(role->yearAge());
    }
  }
  return members->second;
}

}  // namespace qelmara
