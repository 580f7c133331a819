#pragma once

#include "core/singleton.h"
#include "gameplay/buildings/orders/industry_order_manager.h"

namespace qelmara {

// Opens the real screens for the industry orders.
class IndustryOrderScreenPresenter final : public Singleton<IndustryOrderScreenPresenter>,
                                           public IIndustryOrderPresenter {
 public:
  void NavigateToMarket(Cell marketCell, int tradeAreaId) override;
};

}  // namespace qelmara
