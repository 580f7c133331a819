#include "gameplay/branches/family_faction_servant_cost_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

ServantFamilyCost FamilyFactionServantCostHelper::PreviewPlayerTotal(const Family*) {
  Unbuilt("servant costs");
  return {};
}

}  // namespace qelmara
