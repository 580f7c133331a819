/*
 * Settles what is paid around a marriage: the bride price for a member who leaves, and the return
 * of a deposit put down with a proposal. The confirmation text and the grant both go through
 * ResolveBridePrice, so the sum announced and the sum paid follow one rule. The refund is separate
 * and works from the deposit that MarryManager keeps.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/signal.h"
#include "config/records/item_price.h"
#include "config/tables/tb_family_level.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/propose_marriage_deposit.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

std::optional<cfg::ItemPrice> MarryProtocol::ResolveBridePrice(const RoleBasic* myRole, const RoleBasic* targetRole) {
  const Family* family = FamilyManager::Instance().myFamily();
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  // No family or no level row means no price, which the callers treat as nothing to pay and not as
  // a refusal.
  if (level == nullptr) return std::nullopt;
  return MarryFlowUtils::IsLineageBridePriceQualified(myRole, targetRole) ? level->BridePrice : level->CommonBridePrice;
}

std::string MarryProtocol::BuildLeaveFamilyConfirmContent(const RoleBasic& myRole, const RoleBasic* targetRole) {
  const std::string leaving = myRole.fullName() + "将脱离本家族并加入对方家族";
  const char* lineage = MarryFlowUtils::IsLineageBridePriceQualified(&myRole, targetRole) ? "结婚双方皆为世家子弟"
                                                                                          : "结婚双方有一人非世家子弟";
  const std::optional<cfg::ItemPrice> price = ResolveBridePrice(&myRole, targetRole);
  if (!price) return fmt::format("{}。{}，是否继续？", leaving, lineage);
  return fmt::format("{}。#n可获得{} 彩礼（{}）。是否继续？", leaving, price->GetReward(), lineage);
}

void MarryProtocol::GrantBridePrice(const RoleBasic* myRole, const RoleBasic* targetRole, Action onConfirmed) {
  const std::optional<cfg::ItemPrice> price = ResolveBridePrice(myRole, targetRole);
  // The callback must run here too, or the flow that waits for it would stop when there is no
  // price.
  if (!price) return Invoke(std::move(onConfirmed));
  // Paid before the notice is shown, so the payment doesn't depend on the player's answer to it.
  ItemProtocol::AddItem(*price);
  NotifyManager::Instance().SimpleNotify("提示", "获得聘礼：" + price->GetText(), std::move(onConfirmed));
}

bool MarryProtocol::RefundProposeMarriageDeposit(RoleId newPersonId1, RoleId newPersonId2) {
  const std::optional<ProposeMarriageDeposit> deposit = MarryManager::Instance().proposeMarriageDeposit();
  if (!deposit || deposit->IsEmpty()) return false;
  // The pair is compared only when both ids are given: (12, 34) must match the deposit, while (12,
  // 0) refunds whatever deposit is held.
  if (newPersonId1 != 0 && newPersonId2 != 0 && !deposit->Match(newPersonId1, newPersonId2)) return false;

  // Cleared before the items go back, so a repeated call finds nothing to refund. The local copy
  // still holds the amounts.
  MarryManager::Instance().ClearProposeMarriageDeposit();
  const auto giveBack = [](cfg::ItemPrice paid) {
    // Skips the parts that weren't paid: a deposit of copper alone, with no gifts, adds a single
    // item.
    if (paid.ItemId > 0 && paid.Count > 0) ItemProtocol::AddItem(paid);
  };
  giveBack({GlobalDefines::item_铜币_ID, deposit->copperBetrothal});
  giveBack({GlobalDefines::item_元宝_ID, deposit->yuanbaoBetrothal});
  std::ranges::for_each(deposit->gifts, giveBack);
  ShowTips("求亲聘礼已返还");
  return true;
}

}  // namespace qelmara
