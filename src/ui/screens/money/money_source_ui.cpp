/*
 * Wires buttons that lead to other screens, to the roaming merchant or to a currency exchange.
 * Buttons that lead elsewhere close this screen before the next one opens, while the exchange
 * leaves it open and only asks a question. The merchant's button is shown or hidden each time the
 * screen is shown.
 */
#include "ui/screens/money/money_source_ui.h"

#include <fmt/format.h>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "views/money_source_ui_view.h"

namespace qelmara {
namespace {

void OfferExchange() {
  const cfg::ItemPrice cost = GlobalDefines::元宝兑换铜币消耗;
  const cfg::ItemPrice reward = GlobalDefines::元宝兑换铜币奖励;
  const std::string question = fmt::format("是否消耗{}{}兑换{}{}？", cost.Count, EmojiHelper::GetEmoji(cost.ItemId),
                                           reward.Count, EmojiHelper::GetEmoji(reward.ItemId));
  // The exchange is passed on as a function and not called here. The question takes its amounts
  // and icons from the two configured prices, so the text follows the configuration.
  NotifyManager::Instance().Notify("确认兑换", question, ItemProtocol::ExchangeYuanbaoForCopper);
}

}  // namespace

REGISTER_SCREEN(MoneySourceUI);

void MoneySourceUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp打工.OnClick([this] { LeaveFor(UIDefines::FamilyWorkUI); });
  view.btnp通商.OnClick([this] { VisitMerchant(); });
  view.btnp贸易.OnClick([this] { LeaveFor(UIDefines::SummaryMarketUI); });
  view.btnp产业.OnClick([this] { OpenNeedyIndustry(); });
  view.btnp元宝兑换.OnClick(OfferExchange);
}

void MoneySourceUI::OnShow() { uiView().btnp通商.SetActive(RoamingMerchantManager::Instance().IsPresent()); }

void MoneySourceUI::LeaveFor(UIDefines screen) {
  Close();
  UIManager::Instance().Show(screen);
}

// A refusal shows its reason as a tip and leaves this screen open. The visit is marked as clicked
// only once it may go ahead.
void MoneySourceUI::VisitMerchant() {
  auto& merchant = RoamingMerchantManager::Instance();
  if (const Refusal refusal = RoamingMerchantProtocol::VisitRefusal()) return ShowTips(*refusal);
  merchant.SetVisitClicked();
  LeaveFor(UIDefines::RoamingMerchantUI);
}

// Opens the first industry building in the family's list that has a red dot, and no other. Without
// a family or a red dot, the only effect is that this screen closes.
void MoneySourceUI::OpenNeedyIndustry() {
  Close();
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  for (const BuildIndustryNode* node : family->GetIndustryNodeBuildList()) {
    if (!BuildManager::Instance().IsIndustryRedDot(node->unitId())) continue;
    UIManager::Instance().Show<IndustryBuildingUI>({node->unitId()});
    return;
  }
}

}  // namespace qelmara
