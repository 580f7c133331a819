/*
 * Gives each living role at most one temperament step a turn, chosen by age.
 */
#include "gameplay/lineage/yearly/role_temperament_component.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/traits/role_temperament_utils.h"

namespace qelmara {

void RoleTemperamentComponent::GameTurnStart(const RoleList& aliveRoles) {
  for (RoleBasic* role : aliveRoles) {
    if (role->isDead()) continue;
    // The exact match makes enlightenment a matter of one year, and that year brings no growth
    // attempt besides.
    if (role->yearAge() == RoleTemperamentUtils::EnlightenmentAge) {
      RoleTemperamentUtils::ApplyEnlightenment(role);
    } else if (role->yearAge() >= RoleTemperamentUtils::YearlyGrowthMinAge) {
      RoleTemperamentUtils::TryYearlyGrowth(role);
    }
  }
}

}  // namespace qelmara
