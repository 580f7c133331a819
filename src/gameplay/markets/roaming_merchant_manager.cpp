#include "gameplay/markets/roaming_merchant_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool RoamingMerchantManager::IsPresent() const {
  Unbuilt("RoamingMerchantManager::IsPresent");
  return false;
}

void RoamingMerchantManager::SetVisitClicked() { Unbuilt("RoamingMerchantManager::SetVisitClicked"); }

}  // namespace qelmara
