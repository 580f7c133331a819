#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// The living members of each family within an age window, worked out once a year for all who ask.
class SeedCandidatePoolCache {
 public:
  // In the registry's order, and good for as long as the cache is. Without `isMale` both sexes are in it.
  const RoleList& GetFamilyPool(FamilyId familyId, YearAgeRange ages, std::optional<bool> isMale);

 private:
  // Ages beside the people, so that each window scans a short array instead of every person's record.
  struct Members {
    RoleList roles;
    std::vector<int> yearAges;
  };

  // Of one sex, or of both.
  const Members& MembersOf(FamilyId familyId, std::optional<bool> isMale);

  std::map<std::pair<FamilyId, std::optional<bool>>, Members> members_;
  std::map<std::tuple<FamilyId, int, int, std::optional<bool>>, RoleList> pools_;
  RoleList scratch_;
};

}  // namespace qelmara
