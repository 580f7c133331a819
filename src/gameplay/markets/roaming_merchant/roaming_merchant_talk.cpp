/*
 * Runs one haggle with the merchant, from choosing a master and goods to a deal, a breakdown or a
 * walkout. Each probe moves the rate up or down and may break a token; running out of tokens
 * overturns the table. The goods stay in the bags throughout, as the talk holds only their ids
 * until the protocol completes the sale. Each ending sets the done flag and uses up the turn's
 * sale.
 */
#include "gameplay/markets/roaming_merchant/roaming_merchant_talk.h"

#include "base/rounding.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

// Living adults of the player's family, highest 数 first, because that attribute lowers the risk in
// Probe.
RoleListQueryParam RoamingMerchantTalk::MasterQuery() {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isDead = false;
  query.enableSort = true;
  query.primarySortType = cfg::AttrType::数;
  query.primaryAscending = false;
  return query;
}

void RoamingMerchantTalk::Reset() {
  *this = RoamingMerchantTalk{};
  // The query's order makes the first candidate the one with the highest 数. An id of 0 means
  // nobody is chosen, and DealRefusal then blocks the talk.
  const RoleList candidates = RoleListQuery::Find(MasterQuery());
  masterRoleId_ = candidates.empty() ? 0 : candidates.front()->id();
}

int RoamingMerchantTalk::CurrentRevenue() const {
  const int base = RoamingMerchantComponent::CalcBaseRevenue(goodsUidList_);
  // Must keep the same arithmetic as CompleteVisit, or the sum shown would differ from the sum
  // paid.
  return RoundToInt((static_cast<float>(bargainRate_) / 100.0f + 1.0f) * static_cast<float>(base));
}

cfg::ItemPrice RoamingMerchantTalk::NextRepairPrice() const {
  const cfg::ItemPrice unit = GlobalDefines::玉牌修复消耗;
  // Mirrors the price in TryRepairTradeToken, so the two have to change together.
  return {unit.ItemId, SaturatingMultiply(unit.Count, repairCount_ + 1)};
}

Refusal RoamingMerchantTalk::SwitchTabRefusal() const {
  if (IsTradeInProgress()) return "卖出商谈进行中，无法切换页签";
  return std::nullopt;
}

// The talk's own state is tested first. A finished talk has also used up the turn's sale, so the
// other order would hide the more exact message.
Refusal RoamingMerchantTalk::LockedRefusal(const char* overTip, const char* tradingTip) const {
  if (isTradeDone_) return overTip;
  if (isTrading_) return tradingTip;
  return RoamingMerchantProtocol::SaleRefusal();
}

Refusal RoamingMerchantTalk::ChangeMasterRefusal() const {
  return LockedRefusal("商谈已结束，无法更换主事", "商谈进行中，无法更换主事");
}

Refusal RoamingMerchantTalk::ChangeGoodsRefusal() const {
  return LockedRefusal("商谈已结束，无法更换货物", "商谈进行中，无法更换货物");
}

Refusal RoamingMerchantTalk::PickGoodsRefusal() const {
  if (const Refusal refusal = ChangeGoodsRefusal()) return refusal;
  if (!ItemSelectQuery::HasSelectableGoods(cfg::ItemType::None, cfg::ItemSubType::None,
                                           {cfg::ItemType::珍品, cfg::ItemType::方药})) {
    return "未持有任意珍品或方药";
  }
  return std::nullopt;
}

Refusal RoamingMerchantTalk::DealRefusal() const {
  if (const Refusal refusal = RoamingMerchantProtocol::SaleRefusal()) return refusal;
  // The role is looked up again because a chosen master may no longer exist by the time of the
  // deal.
  if (masterRoleId_ == 0 || RoleManager::Instance().GetRole(masterRoleId_) == nullptr) return "请先委派主事";
  if (goodsUidList_.empty()) return "请先装配货物";
  return std::nullopt;
}

bool RoamingMerchantTalk::TrySetMaster(RoleId roleId) {
  if (const Refusal refusal = ChangeMasterRefusal()) return Refuse(*refusal);
  masterRoleId_ = roleId;
  return true;
}

bool RoamingMerchantTalk::TrySetGoods(const std::vector<ItemUnitId>& goodsUidList) {
  if (const Refusal refusal = ChangeGoodsRefusal()) return Refuse(*refusal);
  goodsUidList_ = goodsUidList;
  return true;
}

bool RoamingMerchantTalk::TryStart() {
  if (const Refusal refusal = DealRefusal()) return Refuse(*refusal);
  // Starting does not lock the master or the goods; the first probe does, by setting isTrading_.
  isStarted_ = true;
  return true;
}

RoamingMerchantTalk::ProbeOutcome RoamingMerchantTalk::Probe() {
  if (isTradeDone_) return ProbeOutcome::Refused;
  if (const Refusal refusal = DealRefusal()) {
    Refuse(*refusal);
    return ProbeOutcome::Refused;
  }
  isTrading_ = true;
  // Counted before the risk is worked out, so the first probe is attempt 1.
  bargainCount_ += 1;
  const RoleBasic* master = RoleManager::Instance().GetRole(masterRoleId_);
  const int shu = master != nullptr ? master->GetAttr(cfg::AttrType::数) : 0;
  const float chance = RoamingMerchantComponent::CalcBargainBreakProb(bargainCount_, shu);
  lastBrokenProb_ = chance;
  // A draw equal to the chance holds, so the token breaks only on draws below it.
  if (GameRng::Value() >= chance) {
    bargainRate_ += 10;
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
    ShowTips("议价成功，价格上涨10%");
    return ProbeOutcome::Held;
  }
  tokenBrokenCount_ += 1;
  // Steps are percentage points on the base value and do not compound: two successes and one break
  // give 10 + 10 - 5 = 15.
  bargainRate_ -= 5;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
  ShowTips("议价失败，价格下跌5%");
  if (tokenBrokenCount_ < MAX_TOKENS) return ProbeOutcome::Broke;
  Overturn();
  return ProbeOutcome::Overturned;
}

void RoamingMerchantTalk::Overturn() {
  isTradeDone_ = true;
  // Only the talk's list is emptied. Nothing was taken from the bags, so there is nothing to give
  // back.
  goodsUidList_.clear();
  RoamingMerchantProtocol::AbortVisit();
  NotifyManager::Instance().SimpleNotify("游商",
                                         "掀桌子！游商耐心耗尽，和气玉牌尽数碎裂。\n交易就此破裂，货物悉数退回。");
}

// Mends one token but leaves the rate and the attempt count alone, so neither the lost 5 points
// nor the risk of late attempts is undone. The count is raised only after payment, because it sets
// the price of the next repair.
bool RoamingMerchantTalk::TryRepair() {
  if (isTradeDone_ || tokenBrokenCount_ < 1) return false;
  if (!RoamingMerchantProtocol::TryRepairTradeToken(repairCount_)) return false;
  tokenBrokenCount_ -= 1;
  repairCount_ += 1;
  ShowTips("和气玉牌修复完成");
  return true;
}

bool RoamingMerchantTalk::TryTakeDeal() {
  if (isTradeDone_) return false;
  if (const Refusal refusal = DealRefusal()) return Refuse(*refusal);
  isTrading_ = isTradeDone_ = true;
  // DealRefusal has just made the same sale check that CompleteVisit repeats, so the flags can be
  // set beforehand.
  RoamingMerchantProtocol::CompleteVisit(masterRoleId_, goodsUidList_, bargainRate_);
  goodsUidList_.clear();
  return true;
}

void RoamingMerchantTalk::Abandon() {
  RoamingMerchantProtocol::AbortVisit();
  isTrading_ = false;
  isTradeDone_ = true;
}

}  // namespace qelmara
