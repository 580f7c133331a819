/*
 * Declares the market trading screen: its parameter, its sort choices and the state behind its two
 * lists.
 */
#pragma once

#include <optional>
#include <vector>
#include "base/geometry.h"
#include "gameplay/markets/trade/trade_session.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct MarketTradeUIParam {
  int areaId = 0;
};

// Buying and selling treasures at one market, through a basket that is settled all at once.
class MarketTradeUI : public UIScreen<MarketTradeUI> {
 public:
  enum class BagSortKey { Price = 0, Count = 1, Action = 2 };
  enum class MerchantSortKey { Price = 0, Count = 1, Action = 2 };

  // Empty unless an active goods row for this item is found.
  std::optional<Rect> TryGetMerchantGoodsBoxRect(int itemId) const;

 private:
  void RefreshAll();

  void OnInit() override;
  void OnShow() override;

  void ResetSession();
  void RebuildIds();
  void UpdateIdsInPlace();
  void SortBag();
  void SortMerchant();
  void RefreshArrows();
  void RefreshBagRows();
  void RefreshMerchantRows();
  void RefreshSummary();
  void OnBagSort(BagSortKey key);
  void OnMerchantSort(MerchantSortKey key);
  void AfterBasketEdit();
  void OnConfirmClick();
  void CheckCopperThenSettle();
  void DoSettle();

  // Empty until OnShow, and replaced after each settlement.
  std::optional<TradeSession> session;
  // Item ids in the order of the rows; the fills draw exactly these.
  std::vector<int> bagIds;
  std::vector<int> merchantIds;
  BagSortKey bagSortKey = BagSortKey::Price;
  bool bagSortDesc = true;
  MerchantSortKey merchantSortKey = MerchantSortKey::Price;
  bool merchantSortDesc = true;
  // True makes the next RefreshAll rebuild and sort both lists; a basket edit clears it so that
  // rows hold their place.
  bool isSorting = true;
};

}  // namespace qelmara
