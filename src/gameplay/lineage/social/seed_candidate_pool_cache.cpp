#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

#include "base/ranges.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

const RoleList& SeedCandidatePoolCache::GetFamilyPool(FamilyId familyId, YearAgeRange ages,
                                                      std::optional<bool> isMale) {
  const auto [pool, isNew] = pools_.try_emplace({familyId, ages.min, ages.max, isMale});
  if (isNew) {
    pool->second = Filter(RoleManager::Instance().GetAliveRolesOfFamily(familyId), [&](const RoleBasic* role) {
      return ages.Contains(role->yearAge()) && (!isMale || role->isMale() == *isMale);
    });
  }
  return pool->second;
}

}  // namespace qelmara
