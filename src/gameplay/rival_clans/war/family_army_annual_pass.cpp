#include "gameplay/rival_clans/war/family_army_annual_pass.h"

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"

namespace qelmara {

void FamilyArmyAnnualPass::Run() {
  const std::vector<Family*> families = FamilyManager::Instance().GetFamilies();
  for (Family* family : families) {
    if (family == nullptr || !family->HoldsLand()) continue;
    if (!family->IsPlayer() && !family->IsNpcEstate()) continue;
    const int change = FamilyArmyHelper::ApplyAnnualRecovery(family);
    // A cap that fell with a recruiter's leaving, death or failing arts took the troops above it without a word.
    if (family->IsPlayer() && change < 0) {
      JoyfulNewsManager::Instance().TryAddTroopDismissalBrief(-change, FamilyArmyHelper::GetTroopCap(family),
                                                              FamilyArmyHelper::PlayerBaseTroopCap);
    }
  }
}

}  // namespace qelmara
