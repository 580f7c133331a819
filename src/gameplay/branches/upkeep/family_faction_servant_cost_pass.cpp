#include "gameplay/branches/upkeep/family_faction_servant_cost_pass.h"

#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

ServantFamilyCost FamilyFactionServantCostPass::Run(Family* family) {
  const ServantFamilyCost cost = FamilyFactionServantCostHelper::PreviewPlayerTotal(OrPlayerFamily(family));
  // The household is fed and paid even on credit; the settlement deals with a stock below zero.
  if (cost.Total() > 0) ItemProtocol::ForceRemoveCopper(cost.Total());
  return cost;
}

}  // namespace qelmara
