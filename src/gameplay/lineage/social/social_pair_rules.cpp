/*
 * Tests a pair against three bans, each skipped when its switch is off; the spouse ban reads the
 * first person's marriage alone.
 */
#include "gameplay/lineage/social/social_pair_rules.h"

#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

bool SocialPairRules::Allow(const RoleBasic& a, const RoleBasic& b) const {
  if (requireOppositeSex && a.isMale() == b.isMale()) return false;
  if (forbidCloseKin && GenealogyRules::IsCloseKinForbidden(&a, &b)) return false;
  return !forbidIfPrimarySpouse || a.curMarryId() != b.id();
}

}  // namespace qelmara
