#include "gameplay/lineage/news/joyful_news_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void JoyfulNewsManager::TryAddCopperDeficitBrief() { Unbuilt("news brief"); }

void JoyfulNewsManager::TryAddStarvationBrief(RoleId) { Unbuilt("news brief"); }

void JoyfulNewsManager::TryAddHouseholdTasteUpgradeBrief(RoleId, int, const std::string&) { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectLifespanWarnBriefs(const RoleList&) { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectServantAdultBriefs(const RoleList&) { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectInventoryHintBriefs() { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectGenerationNameNearingBrief() { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectOuterLoyaltyLowBriefs() { Unbuilt("news brief"); }

void JoyfulNewsManager::CollectNetIncomeNegativeBrief() { Unbuilt("news brief"); }

bool JoyfulNewsManager::IsBirthDaSanEnhancedThisYear() const {
  Unbuilt("family news");
  return false;
}

void JoyfulNewsManager::SetBirthDaSanEnhancedThisYear() { Unbuilt("family news"); }

void JoyfulNewsManager::NotifyConceptionRedDotChanged() { Unbuilt("family news"); }

void JoyfulNewsManager::NotifyBirthRedDotChanged() { Unbuilt("family news"); }

void JoyfulNewsManager::NotifyFortunePickRedDotChanged() { Unbuilt("family news"); }

void JoyfulNewsManager::NotifyDeathRedDotChanged() { Unbuilt("family news"); }

}  // namespace qelmara
