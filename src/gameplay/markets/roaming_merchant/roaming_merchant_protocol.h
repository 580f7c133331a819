#pragma once

#include <cstdint>
#include <vector>
#include "base/ids.h"
#include "config/enums/item_type.h"
#include "core/refusal.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// What the merchant's commands need of the screens.
class IRoamingMerchantPresenter {
 public:
  // The bags, on the tab of one kind of goods.
  virtual void OpenInventory(cfg::ItemType bag) = 0;

 protected:
  ~IRoamingMerchantPresenter() = default;
};

// The player's dealings with the merchant. The buys answer true when they went through.
class RoamingMerchantProtocol {
 public:
  static void SetPresenter(IRoamingMerchantPresenter* presenter);

  // Why there is nobody to deal with this year.
  static Refusal VisitRefusal();

  // Why nothing can be sold to him now: he is away, or this year's sale is used up.
  static Refusal SaleRefusal();

  static bool TryBuyCopperSlot(int slotIndex);
  static bool TryBuyYuanbaoSlot(int slotIndex);
  // Sells the goods at their value moved by the haggle's rate, in percent.
  static bool CompleteVisit(RoleId masterRoleId, const std::vector<ItemUnitId>& goodsUidList, int finalBargainRate);
  // The year's sale is used up with nothing sold.
  static void AbortVisit();
  static bool TryRepairTradeToken(int repairCount);
};

}  // namespace qelmara
