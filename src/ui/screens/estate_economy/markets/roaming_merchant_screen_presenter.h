#pragma once

#include "core/singleton.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"

namespace qelmara {

// Opens the real screens for the merchant's commands.
class RoamingMerchantScreenPresenter final : public Singleton<RoamingMerchantScreenPresenter>,
                                             public IRoamingMerchantPresenter {
 public:
  void OpenInventory(cfg::ItemType bag) override;
};

}  // namespace qelmara
