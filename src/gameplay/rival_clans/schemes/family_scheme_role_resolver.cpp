/*
 * Turns a step row's RoleResolve setting into a role id, either by reading the clan's stored
 * leader or by drawing one of its living adults with equal chance.
 */
#include "gameplay/rival_clans/schemes/family_scheme_role_resolver.h"

#include "config/tables/tb_family_scheme_step.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

RoleId FamilySchemeRoleResolver::ResolveKeyRoleId(const Family* clan, const cfg::FamilySchemeStep* step) {
  if (clan == nullptr || step == nullptr) return 0;
  switch (step->RoleResolve) {
    case cfg::SchemeRoleResolve::族长:
      return clan->leaderId();
    case cfg::SchemeRoleResolve::随机成人:
      return PickRandomAdultRoleId(clan->familyId());
    default:
      return 0;
  }
}

RoleId FamilySchemeRoleResolver::PickRandomAdultRoleId(FamilyId familyId) {
  const RoleList adults = RoleListQuery::Find({.familyId = familyId, .isAdult = true, .isDead = false});
  if (adults.empty()) return 0;
  // Both bounds can be drawn, so three adults give an index from 0 to 2; an empty list must leave
  // earlier, or the upper bound would be -1.
  return adults[GameRng::Range(0, static_cast<int>(adults.size()) - 1)]->id();
}

}  // namespace qelmara
