/*
 * Narrows the trait table to the level 1 rows of the given type and draws one of them for the
 * role; a null pick skips the change.
 */
#include "gameplay/lineage/yearly/default_trait.h"

#include "base/ranges.h"
#include "config/tables/tb_trait.h"
#include "core/random/game_rng.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

void GrantDefaultTrait(RoleId roleId, cfg::TraitType type) {
  const auto pool = Filter(Table<cfg::TbTrait>().GetDataListBytraitType(type),
                           [](const cfg::Trait* trait) { return trait->Level == 1; });
  if (const cfg::Trait* trait = GameRng::Pick(pool)) RoleProtocol::ModifyTrait(roleId, 0, trait->Id);
}

}  // namespace qelmara
