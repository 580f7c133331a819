/*
 * Turns the player's wish to fill an order into a dialog: one to confirm delivery when the goods
 * are in store, or one that offers a trip to a market selling a missing good. Nothing is taken
 * before the player confirms. The dialog keeps only ids, not pointers, because orders can be
 * removed while it is open.
 */
#include "gameplay/buildings/orders/industry_order_protocol.h"

#include "config/tables/tb_trade_area.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/orders/industry_order_ui_text.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_protocol.h"

namespace qelmara {

// True means that a dialog was opened, not that the order was filled. onCompleted runs only after
// a confirmed delivery.
bool IndustryOrderProtocol::TryCompleteFromUI(int instanceId, Action onCompleted) {
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  const msg::IndustryOrderActive* order = orders.GetOrder(instanceId);
  const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(order);
  if (row == nullptr) return false;

  if (IndustryOrderManager::HasEnoughRequirements(order)) {
    // The order is looked up again on confirmation: the year may have moved on under the dialog.
    const Family* player = FamilyManager::Instance().myFamily();
    const std::string capNow = player != nullptr ? player->DescribeInfluenceCap() : std::string();
    NotifyManager::Instance().Notify(
        "提示", IndustryOrderUIText::BuildCompleteConfirm(order, row, capNow), "取消", "确定",
        [instanceId, onCompleted] {
          IndustryOrderManager& confirmed = IndustryOrderManager::Instance();
          // Fetched before TryComplete, which removes the order and with it the link from the id
          // to its template.
          const auto* completed = IndustryOrderManager::GetTemplate(confirmed.GetOrder(instanceId));
          const Family* family = FamilyManager::Instance().myFamily();
          const std::string influenceCap = family != nullptr ? family->DescribeInfluenceCap() : std::string();
          // TryComplete checks the order and the stock again; if either fails now, there is no
          // tip, sound or callback.
          if (!confirmed.TryComplete(instanceId)) return;
          ShowTips(IndustryOrderUIText::BuildCompleteRewardTips(completed, influenceCap));
          AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
          // Called through a local copy, so the callback does not depend on the dialog still
          // holding this lambda.
          if (const Action callback = onCompleted) callback();
        });
    return true;
  }
  const int areaId = IndustryOrderManager::FindFirstMarketAreaForMissingRequirement(order);
  // No market has any of the missing goods in stock, so there is nowhere to send the player.
  if (areaId < 1) return Refuse("珍品不足");
  NotifyManager::Instance().Notify("提示", "珍品不足，请问是否前往市场购买？", "取消", "确定",
                                   [areaId] { NavigateToMarket(areaId); });
  return true;
}

bool IndustryOrderProtocol::NavigateToMarket(int tradeAreaId) {
  const cfg::TradeArea* area = TradeComponent::GetTradeAreaCfg(tradeAreaId);
  if (area == nullptr) return Refuse("未找到对应集市");
  const BuildBasic* market = BuildManager::Instance().GetBuild(static_cast<BuildUnitId>(area->MarketId));
  if (market == nullptr) return Refuse(TradeProtocol::NoMarketTip);
  // Without screens there is no market to show.
  if (IIndustryOrderPresenter* screens = IndustryOrderManager::Instance().presenter()) {
    screens->NavigateToMarket(market->pos(), tradeAreaId);
  }
  return true;
}

}  // namespace qelmara
