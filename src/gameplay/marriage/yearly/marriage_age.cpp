/*
 * Holds the age rules shared by the yearly passes: who is available, with what chance, and in what
 * order they choose.
 */
#include "gameplay/marriage/yearly/marriage_age.h"

#include <utility>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

bool MarriageAge::IsAvailable(const RoleBasic& role) {
  // The age limit is inclusive.
  return role.yearAge() <= GlobalDefines::NPC_MARRY_MAX_AGE && role.CanPrimaryMarry() &&
         !RoleProtocol::HasChildhoodBetrothal(role.id());
}

int MarriageAge::ChanceOf(const RoleBasic& role) { return GlobalDefines::CalcNpcMarryChance(role.yearAge()); }

void MarriageAge::SortEldestFirst(RoleList& roles) {
  // Negating the age puts 30 before 25, as -30 is less than -25. The id settles ties, so the order
  // does not depend on the input.
  SortBy(roles, [](const RoleBasic* role) { return std::pair(-role->yearAge(), role->id()); });
}

}  // namespace qelmara
