#include "gameplay/rival_clans/war/family_army_annual_pass.h"

#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"

namespace qelmara {

void FamilyArmyAnnualPass::Run() {
  const std::vector<Family*> families = FamilyManager::Instance().GetFamilies();
  for (Family* family : families) {
    if (family == nullptr || !family->HoldsLand()) continue;
    if (family->IsPlayer() || family->IsNpcEstate()) FamilyArmyHelper::ApplyAnnualRecovery(family);
  }
}

}  // namespace qelmara
