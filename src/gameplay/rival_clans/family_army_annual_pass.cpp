/*
 * Run calls Unbuilt with "troops" and changes nothing itself.
 */
#include "gameplay/rival_clans/family_army_annual_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyArmyAnnualPass::Run() { Unbuilt("troops"); }

}  // namespace qelmara
