#pragma once

#include <span>
#include <string>
#include <vector>
#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"
#include "messages/fwd.h"

namespace qelmara {

class RngScope;

// The merchant's rules: his visits, shelves, prices, the year's scarce good, a sale's value and the haggle's risk.
class RoamingMerchantComponent {
 public:
  static constexpr float R_BASE = 0.2f;
  static constexpr float K = 0.0015f;
  static constexpr float R_MIN = 0.05f;

  struct WeightedShelfItem {
    int Id = 0;
    int Weight = 0;
  };

  static constexpr char ClickedKeyFormat[] = "RoamingMerchantClicked_{}";

  // Whether he comes in turn t, his last visit having been in turn lastVisit (0 for never).
  static bool RollPresence(int lastVisit, int turn);
  static void RefreshBuyShop(msg::RoamingMerchantModule* module);

  static int GetCopperPrice(int itemId);
  static int GetYuanbaoPrice(int itemId);
  // 0 when there is none. The same all year.
  static int GetShortageItemId();
  // What the goods fetch before haggling; stacks no longer held add nothing.
  static int CalcBaseRevenue(std::span<const ItemUnitId> units);
  static float CalcBargainBreakProb(int bargainCount, int shuAttrValue);

  static bool CanShowSellTip();
  static std::string ClickedKey(int turn);

 private:
  static void FillShelf(std::span<const WeightedShelfItem> pool, int places, RngScope* stream,
                        google::protobuf::RepeatedPtrField<msg::RoamingMerchantShopSlot>& shelf);
  static bool PlayerHasAnyTradableGoods();
  static bool HasAnyGoods(cfg::ItemType type);
};

}  // namespace qelmara
