/*
 * Ignores the role list and only passes a feature name to Unbuilt.
 */
#include "gameplay/lineage/yearly/enemy_poison_annual_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void EnemyPoisonAnnualPass::Run(const RoleList&) { Unbuilt("poisoning by enemies"); }

}  // namespace qelmara
