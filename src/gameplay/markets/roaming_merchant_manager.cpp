/*
 * Answers false to both of the merchant's queries after a call to Unbuilt, and passes a visit
 * click to Unbuilt as well.
 */
#include "gameplay/markets/roaming_merchant_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool RoamingMerchantManager::IsPresent() const {
  Unbuilt("RoamingMerchantManager::IsPresent");
  return false;
}

void RoamingMerchantManager::SetVisitClicked() { Unbuilt("RoamingMerchantManager::SetVisitClicked"); }

bool RoamingMerchantManager::NeedShowSoldUIRedDot() const {
  Unbuilt("RoamingMerchantManager::IsPresent");
  return false;
}

}  // namespace qelmara
