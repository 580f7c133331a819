#pragma once

#include <optional>
#include <vector>
#include "base/ordered.h"
#include "config/records/item_price.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// A basket of purchases and sales at one market. It copies what it needs when built and touches nothing until
// TradeProtocol::SettleMarketTrade commits it. Each unit's price is fixed when it is marked.
class TradeSession {
 public:
  static constexpr char ColorRed[] = "#CC5B36";
  static constexpr char ColorGreen[] = "#367057";

  struct GoodsRuntime {
    int ItemId = 0;
    int Stock = 0;
    int SeasonBiasBp = 0;
    int ShortBiasBp = 0;
  };
  struct BagUnit {
    ItemUnitId UnitId{};
    int TemplateId = 0;
    int BuyPrice = 0;  // 0 when it was not bought
    bool PendingSell = false;
    int HangSellReceive = 0;
  };
  struct PendingBuyUnit {
    int TemplateId = 0;
    int BuyPrice = 0;
  };
  struct BagPriceDisplay {
    int sellReceive = 0;
    // Against the purchase price of the unit that would go next; none when it was not bought.
    std::optional<int> profit;
  };
  struct GoodsWriteback {
    int stock = 0;
    int shortBiasBp = 0;
  };

  static TradeSession Create(int areaId);

  void SyncSnapshotCopper();

  bool TryBuyOne(int itemId);
  bool TrySellOne(int itemId);
  void RevokePendingBuys(int itemId);
  void RevokePendingSells(int itemId);
  void BuyAll();
  void SellAll();
  void RevokeAll();

  // Each item once, in order of first appearance: the bag, the pending buys, then the stall.
  std::vector<int> GetAllTemplateIds() const;
  int GetBagDisplayCount(int itemId) const;
  int GetMerchantDisplayCount(int itemId) const;
  bool BagIsRevokeState(int itemId) const { return GetPendingBuyCount(itemId) > 0; }
  bool MerchantIsRevokeState(int itemId) const { return GetPendingSellCount(itemId) > 0; }
  bool CanShowBagRow(int itemId) const { return GetBagDisplayCount(itemId) > 0; }
  bool CanShowMerchantRow(int itemId) const;
  int GetDisplayBuyPrice(int itemId);
  int GetSellReceivePrice(int itemId);
  BagPriceDisplay GetBagPriceDisplay(int itemId);

  bool HasAnyPending() const;
  int GetApCost() const { return GetPendingSellCountTotal(); }
  int GetRawSellRevenue() const;
  int GetBuyCost() const;
  int GetUncappedNetPayout() const;
  int GetFundPoolPayout() const;
  int GetNetAmount() const;
  bool IsFundPoolInsufficient() const;
  int GetCopperNeedFromPocket() const;
  int GetPreviewCopper() const;
  int GetPreviewFundPool() const;
  int GetBagSlotShortfall() const;
  int GetExpandTimesNeeded() const;
  cfg::ItemPrice GetExpandCost() const;
  std::vector<ItemUnitId> GetPendingSellUnitIds() const;
  std::vector<PendingBuyUnit> GetPendingBuyEntries() const { return pendingBuys_; }
  OrderedMap<int, GoodsWriteback> GetGoodsWriteback() const;

  int AreaId() const { return areaId_; }
  int SnapshotFundPool() const { return snapshotFundPool_; }
  int SnapshotCopper() const { return snapshotCopper_; }

 private:
  BagUnit* PickNextSellUnit(int itemId);
  int GetPendingSellCount(int itemId) const;
  void RebuildFromWorld();
  GoodsRuntime& EnsureGoods(int itemId);
  void PushBias(int itemId, int deltaBp);
  int GetPendingBuyCount(int itemId) const;
  int GetBagOwnedAvailable(int itemId) const;
  const BagUnit* PickDisplayUnit(int itemId);
  int ScoreForSellOrder(const BagUnit& unit, int sellReceive) const;
  int GetPendingSellCountTotal() const;
  explicit TradeSession(int areaId) : areaId_(areaId) {}

  int areaId_ = 0;
  int taxBp_ = 0;
  int snapshotFundPool_ = 0;
  int snapshotCopper_ = 0;
  OrderedMap<int, GoodsRuntime> goodsMap_;
  std::vector<BagUnit> bagUnits_;
  std::vector<PendingBuyUnit> pendingBuys_;
};

}  // namespace qelmara
