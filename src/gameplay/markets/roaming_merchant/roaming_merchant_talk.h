#pragma once

#include <vector>
#include "base/ids.h"
#include "config/records/item_price.h"
#include "core/refusal.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

struct RoleListQueryParam;

// The year's one sale to the merchant as it is played: a negotiator, the goods, and the haggle over three harmony
// tokens. It is not saved, so leaving before the deal or the break leaves the year's sale open. Each step asks its
// own refusal, which the sell screen shows too.
class RoamingMerchantTalk {
 public:
  static constexpr int MAX_TOKENS = 3;

  enum class ProbeOutcome { Refused, Held, Broke, Overturned };

  // The clan's adults, best reckoner first; the first of them negotiates unless the player picks another.
  static RoleListQueryParam MasterQuery();

  // Begins afresh, as each showing of the sell tab does.
  void Reset();

  RoleId masterRoleId() const { return masterRoleId_; }
  const std::vector<ItemUnitId>& goodsUidList() const { return goodsUidList_; }
  int bargainRate() const { return bargainRate_; }
  int tokenBrokenCount() const { return tokenBrokenCount_; }
  bool isStarted() const { return isStarted_; }
  bool isTradeDone() const { return isTradeDone_; }
  // The break chance of the last probe; below 0 before the first.
  float lastBrokenProb() const { return lastBrokenProb_; }
  // A probe was made and the deal is not over: the goods and the negotiator are locked.
  bool IsTradeInProgress() const { return isTrading_ && !isTradeDone_; }
  // What the goods fetch at the haggled rate.
  int CurrentRevenue() const;
  cfg::ItemPrice NextRepairPrice() const;

  Refusal SwitchTabRefusal() const;
  Refusal ChangeMasterRefusal() const;
  // Before the goods picker opens: also when nothing the merchant buys is held.
  Refusal PickGoodsRefusal() const;

  bool TrySetMaster(RoleId roleId);
  bool TrySetGoods(const std::vector<ItemUnitId>& goodsUidList);
  bool TryStart();
  // A broken third token overturns the table, and the year's sale is lost.
  ProbeOutcome Probe();
  bool TryRepair();
  bool TryTakeDeal();
  // The player walks away in the middle of the haggle: the year's sale is used up.
  void Abandon();

 private:
  // The start, each probe and the deal.
  Refusal DealRefusal() const;
  Refusal ChangeGoodsRefusal() const;
  Refusal LockedRefusal(const char* overTip, const char* tradingTip) const;
  void Overturn();

  std::vector<ItemUnitId> goodsUidList_;
  RoleId masterRoleId_ = 0;
  int bargainRate_ = 0;
  int bargainCount_ = 0;
  int tokenBrokenCount_ = 0;
  int repairCount_ = 0;
  bool isStarted_ = false;
  bool isTrading_ = false;
  bool isTradeDone_ = false;
  float lastBrokenProb_ = -1;
};

}  // namespace qelmara
