#pragma once

#include <vector>
#include "base/ids.h"
#include "base/signal.h"
#include "gameplay/items/goods_stack.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_talk.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoamingMerchantUIParam {
  // The sell screen opens the sell tab; anything else the buy tab.
  UIDefines openType = UIDefines::None;
};
struct RoamingMerchantBuyUIParam {};
struct RoamingMerchantSoldUIParam {};

class RoamingMerchantBuyUI;
class RoamingMerchantSoldUI;

// The roaming merchant's stall, with a tab to buy from his shelf and one to sell to him.
class RoamingMerchantUI : public UIScreen<RoamingMerchantUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent();
  void SwitchTab(UIDefines target);
  void OnCloseClick();

  UIDefines curTab = UIDefines::RoamingMerchantBuyUI;
};

// The merchant's shelf: copper places first, then yuanbao places, each cheapest first.
class RoamingMerchantBuyUI : public UIScreen<RoamingMerchantBuyUI> {
 public:
  struct BuyDisplaySlot {
    bool PayWithCopper = true;
    int SourceIndex = 0;
    int ItemId = 0;
    bool Sold = false;
    int SortPrice = 0;
  };

 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void BuildDisplaySlots();
  void OnBuyClick(int displayIndex);

  std::vector<BuyDisplaySlot> displaySlots;
};

// The year's one sale to the merchant: a negotiator, up to six goods, and haggling over three harmony tokens. The talk
// holds the rules; the screen asks it and shows it.
class RoamingMerchantSoldUI : public UIScreen<RoamingMerchantSoldUI> {
 public:
  const RoamingMerchantTalk& talk() const { return talk_; }
  // Asks before a negotiation is abandoned; false when there is none, and the caller closes at once.
  bool TryInterceptClose(Action confirmClose);

 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent();
  void RefreshMaster();
  void RefreshGoods();
  void RefreshTokens();
  void RefreshCurrentRevenue();
  void RefreshTradeState();
  void RefreshBargainResultText();
  void OnMasterClick();
  void OnGoodsBoxClick();
  void OnStartTradeClick();
  void OnRepairClick();
  void OnBargainClick();
  void OnConfirmClick();

  RoamingMerchantTalk talk_;
  // The token that has just broken plays its effect once.
  int pendingBrokenBoxIndex = -1;
  std::string rulesText;
};

}  // namespace qelmara
