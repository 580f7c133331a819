/*
 * Run hands Unbuilt a label and returns a default cost record.
 */
#include "gameplay/branches/family_faction_servant_cost_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

ServantFamilyCost FamilyFactionServantCostPass::Run(Family*) {
  Unbuilt("servant household costs");
  return {};
}

}  // namespace qelmara
