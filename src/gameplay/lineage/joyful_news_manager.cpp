/*
 * Passes the family's news requests, from copper shortage to low loyalty, to Unbuilt under the one
 * label "news brief". The parameters are unnamed because no body reads them, so the role, trait or
 * list a caller gives makes no difference to the call.
 */
#include "gameplay/lineage/joyful_news_manager.h"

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

}  // namespace qelmara
