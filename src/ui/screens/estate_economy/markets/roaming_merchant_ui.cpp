/*
 * Shows the roaming merchant as a host screen with two child tabs, a shelf to buy from and a sale
 * settled by haggling. The host checks that a visit is allowed, picks the tab and switches the
 * other one off first. The shelf lists the manager's slots and buys through the protocol. The sale
 * keeps its progress in talk_: a click that changes the deal asks talk_ to act, and the tab is
 * redrawn from it on success. The host also asks the sale tab before it changes tabs or closes.
 */
#include "ui/screens/estate_economy/markets/roaming_merchant_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_item.h"
#include "config/tables/tb_roaming_merchant_bargain.h"
#include "config/tables/tb_roaming_merchant_rules.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/atlas/quality_badge.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/roaming_merchant_buy_ui_view.h"
#include "views/roaming_merchant_sold_ui_view.h"
#include "views/roaming_merchant_ui_view.h"

namespace qelmara {
namespace {

// A price that the purse does not hold.
constexpr char kShortColor[] = "#B64E48";

// The card's effect line breaks after its first clause rather than inside a word.
std::string TwoLineEffect(const std::string& text) {
  const std::string comma = "，";
  const std::size_t at = text.find(comma);
  // The full-width comma takes several bytes in UTF-8, so its own size is added, not 1. A text
  // without a comma, or with nothing after it, comes back whole; 甲，乙 is split into 甲， and 乙.
  if (at == std::string::npos || at + comma.size() >= text.size()) return text;
  return text.substr(0, at + comma.size()) + "\n" + text.substr(at + comma.size());
}

RoamingMerchantManager& Merchant() { return RoamingMerchantManager::Instance(); }

// The flag means the same throughout these helpers: true for copper, false for 元宝.
int PriceOf(bool copper, int itemId) {
  return copper ? RoamingMerchantComponent::GetCopperPrice(itemId) : RoamingMerchantComponent::GetYuanbaoPrice(itemId);
}

// Gives null for an index outside the shelf, so callers must check. The pointer is for use at
// once, not for keeping while the shelf may change.
const msg::RoamingMerchantShopSlot* SlotOf(bool copper, int index) {
  const RoamingMerchantShelf& shelf = copper ? Merchant().CopperSlots() : Merchant().YuanbaoSlots();
  return index >= 0 && index < shelf.size() ? &shelf[index] : nullptr;
}

// How well a negotiator trades, by the art of reckoning.
std::string TradeAbility(int shu) {
  // Each bound belongs to the grade above it: 2 is 差, 3 is already 庸, 20 is 优, and 30 or more is
  // 佳.
  const auto [label, colour] = shu < 3    ? std::pair{"差", "#B64E48"}
                               : shu < 10 ? std::pair{"庸", "#8E8E8E"}
                               : shu < 20 ? std::pair{"常", "#C4A574"}
                               : shu < 30 ? std::pair{"优", "#467E98"}
                                          : std::pair{"佳", "#EAA456"};
  return fmt::format("交易能力：<color={}>{}</color>", colour, label);
}

}  // namespace

REGISTER_SCREEN(RoamingMerchantUI);
REGISTER_SCREEN(RoamingMerchantBuyUI);
REGISTER_SCREEN(RoamingMerchantSoldUI);

// ---- The host

void RoamingMerchantUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { OnCloseClick(); });
  view.btnp买入.OnClick([this] { SwitchTab(UIDefines::RoamingMerchantBuyUI); });
  view.btnp卖出.OnClick([this] { SwitchTab(UIDefines::RoamingMerchantSoldUI); });
}

void RoamingMerchantUI::OnShow() {
  // A refused visit shows its reason and closes before a tab is chosen or refreshed.
  if (const Refusal refusal = RoamingMerchantProtocol::VisitRefusal()) {
    ShowTips(*refusal);
    return Close();
  }
  const RoamingMerchantUIParam* param = uiParam();
  // Either the parameter or the sub-screen can ask for the sale; with neither, the shelf opens.
  const bool sell = (param != nullptr && param->openType == UIDefines::RoamingMerchantSoldUI) ||
                    subDefines() == UIDefines::RoamingMerchantSoldUI;
  curTab = sell ? UIDefines::RoamingMerchantSoldUI : UIDefines::RoamingMerchantBuyUI;
  RefreshContent();
}

void RoamingMerchantUI::RefreshContent() {
  auto& view = uiView();
  view.btnp买入.SetSelected(curTab == UIDefines::RoamingMerchantBuyUI);
  view.btnp卖出.SetSelected(curTab == UIDefines::RoamingMerchantSoldUI);
  RoamingMerchantBuyUI* buy = GetChild<RoamingMerchantBuyUI>();
  RoamingMerchantSoldUI* sold = GetChild<RoamingMerchantSoldUI>();
  // The other tab goes off first, and the current one starts afresh.
  if (curTab == UIDefines::RoamingMerchantBuyUI) {
    if (sold != nullptr) sold->ForceRefresh(false);
    if (buy != nullptr) buy->ForceRefresh(true);
  } else {
    if (buy != nullptr) buy->ForceRefresh(false);
    if (sold != nullptr) sold->ForceRefresh(true);
  }
}

void RoamingMerchantUI::SwitchTab(UIDefines target) {
  // A tap on the tab already open must do nothing, because a refresh would start the sale afresh
  // and lose a deal under way.
  if (target == curTab) return;
  if (const RoamingMerchantSoldUI* sold = GetChild<RoamingMerchantSoldUI>()) {
    // A refusal returns before curTab changes, so the highlighted button and the visible tab stay
    // in step.
    if (const Refusal refusal = sold->talk().SwitchTabRefusal()) return ShowTips(*refusal);
  }
  curTab = target;
  RefreshContent();
}

void RoamingMerchantUI::OnCloseClick() {
  RoamingMerchantSoldUI* sold = GetChild<RoamingMerchantSoldUI>();
  // Captures nothing and closes through the manager, since it may run only after the player has
  // answered the dialog.
  const Action close = [] { UIManager::Instance().Close<RoamingMerchantUI>(); };
  // True means the sale tab has taken over the close and will run the action itself once the
  // player agrees.
  if (sold != nullptr && sold->TryInterceptClose(close)) return;
  Close();
}

// ---- The shelf

// 元宝 got while the shelf is open, by the exchange or the advertisement its refusal offers, show at once in the purse
// line and the prices' colours.
void RoamingMerchantBuyUI::OnInit() {
  Listen<MoneyEvent>([this](const MoneyEvent&) { RefreshContent(); });
}

// Joins both shelves into one list. Each entry keeps the index on its own shelf, because purchases
// go by that index and the sort below changes the order.
void RoamingMerchantBuyUI::BuildDisplaySlots() {
  displaySlots.clear();
  for (const bool copper : {true, false}) {
    const RoamingMerchantShelf& shelf = copper ? Merchant().CopperSlots() : Merchant().YuanbaoSlots();
    for (int i = 0; i < shelf.size(); ++i) {
      const int itemId = shelf[i].item_id();
      // A slot with an id of 0 or less gets no box, one more reason why display and shelf indexes
      // can differ.
      if (itemId <= 0) continue;
      displaySlots.push_back({copper, i, itemId, shelf[i].sold(), PriceOf(copper, itemId)});
    }
  }
  std::stable_sort(displaySlots.begin(), displaySlots.end(), [](const BuyDisplaySlot& a, const BuyDisplaySlot& b) {
    // Copper goods come before 元宝 goods, then the cheaper, then the lower id. Copper 90, 元宝 5 and
    // copper 30 come out as copper 30, copper 90, 元宝 5.
    if (a.PayWithCopper != b.PayWithCopper) return a.PayWithCopper;
    if (a.SortPrice != b.SortPrice) return a.SortPrice < b.SortPrice;
    return a.ItemId < b.ItemId;
  });
}

void RoamingMerchantBuyUI::RefreshContent() {
  // Comes before the fill, which takes its box count and rows from this list.
  BuildDisplaySlots();
  auto& view = uiView();
  const ItemManager& items = ItemManager::Instance();
  view.textp囊中.SetText(
      fmt::format("每格货物只一件，售完即止。囊中{} {}，{} {}", items.GetCount(GlobalDefines::item_铜币_ID),
                  EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID), items.GetCount(GlobalDefines::item_元宝_ID),
                  EmojiHelper::GetEmoji(GlobalDefines::item_元宝_ID)));
  const AtlasBinder atlas = view.atlasBinder();
  view.goMerchantBuyBox.Fill(static_cast<int>(displaySlots.size()), [this, atlas](auto& box, int index) {
    const BuyDisplaySlot& row = displaySlots[index];
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(row.ItemId);
    box.img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(row.ItemId));
    box.img品框.SetSprite(fmt::format("frame_quality_{}", item != nullptr ? item->Quality : 0));
    box.textp道具名称.SetText(item != nullptr ? item->Name : "");
    box.textp道具功效.SetText(item != nullptr ? TwoLineEffect(item->SimpleDesc) : "");
    const int price = PriceOf(row.PayWithCopper, row.ItemId);
    // A price above the purse shows red, since one tap spends it.
    const int currency = row.PayWithCopper ? GlobalDefines::item_铜币_ID : GlobalDefines::item_元宝_ID;
    // A purse that just matches the price is enough: 50 held against 50 stays plain, 49 turns red.
    const std::string amount = ItemManager::Instance().GetCount(currency) >= price
                                   ? fmt::format("{}", price)
                                   : fmt::format("<color={}>{}</color>", kShortColor, price);
    box.textp道具价格.SetText(fmt::format("{} {}", amount, EmojiHelper::GetEmoji(currency)));
    const char* badge = item != nullptr ? QualityBadgeName(item->Quality) : nullptr;
    // A quality without a badge name, or a name the atlas has no sprite for, hides the badge.
    const engine::Sprite sprite = badge != nullptr ? atlas.GetSprite(badge) : engine::Sprite{};
    box.img品质.SetActive(static_cast<bool>(sprite));
    if (sprite) box.img品质.SetSprite(sprite);

    // The sold state is read from the shelf through the slot's own index; a slot that is not found
    // counts as unsold.
    const msg::RoamingMerchantShopSlot* slot = SlotOf(row.PayWithCopper, row.SourceIndex);
    const bool sold = slot != nullptr && slot->sold();
    box.gray置灰.SetGray(sold);
    box.btnp购买.SetActive(!sold);
    box.btnp已售出.SetActive(sold);
    box.go售罄.SetActive(sold);
    box.btnp购买.OnClick([this, index] { OnBuyClick(index); });
    // Copied into the handler, because row refers into displaySlots and the next rebuild clears
    // that list.
    const ItemUIParam detail{.itemId = row.ItemId, .price = cfg::ItemPrice{.ItemId = currency, .Count = price}};
    box.btnp道具.OnClick([detail] { UIManager::Instance().Show<ItemUI>(detail); });
  });
}

void RoamingMerchantBuyUI::OnBuyClick(int displayIndex) {
  // The index was bound at an earlier fill, so it is checked against the list as it is now.
  if (displayIndex < 0 || displayIndex >= std::ssize(displaySlots)) return;
  // A copy, not a reference: a purchase may raise a MoneyEvent, and its handler rebuilds
  // displaySlots while the call is still running.
  const BuyDisplaySlot row = displaySlots[displayIndex];
  const bool bought = row.PayWithCopper ? RoamingMerchantProtocol::TryBuyCopperSlot(row.SourceIndex)
                                        : RoamingMerchantProtocol::TryBuyYuanbaoSlot(row.SourceIndex);
  if (bought) RefreshContent();
}

// ---- The sale

void RoamingMerchantSoldUI::OnInit() {
  auto& view = uiView();
  view.btnp交易完成.OnClick([] { ShowTips("今年已交易完成"); });
  view.btnp切换角色.OnClick([this] { OnMasterClick(); });
  view.btnp开始交易.OnClick([this] { OnStartTradeClick(); });
  view.btnp议价试探.OnClick([this] { OnBargainClick(); });
  view.btnp见好就收.OnClick([this] { OnConfirmClick(); });
  // The handler reads rulesText at the tap, so it can be bound before the text is loaded below.
  view.btnp规则.OnClick([this] { NotifyManager::Instance().SimpleNotify("规则", rulesText); });
  const cfg::RoamingMerchantRules* rules = Table<cfg::TbRoamingMerchantRules>().GetOrDefault(1);
  rulesText = rules != nullptr ? rules->Rule : "";
}

void RoamingMerchantSoldUI::OnShow() {
  Merchant().MarkSoldUIOpenedThisTurn();
  // Reset before the redraw, which reads everything from the talk. An index of -1 below means that
  // no token is waiting to play its break effect.
  talk_.Reset();
  pendingBrokenBoxIndex = -1;
  RefreshContent();
}

// Returns false when no sale is in progress, and the caller closes as usual. On true the caller
// must not close: confirmClose is kept for the dialog's answer.
bool RoamingMerchantSoldUI::TryInterceptClose(Action confirmClose) {
  if (!talk_.IsTradeInProgress()) return false;
  NotifyManager::Instance().Notify(
      "游商", "强行离去将使游商心生不悦，此次交易就此破裂，货物悉数退回。确认离开？", [confirmClose] {
        // Looked up when the player answers. If the tab is still there its talk ends the sale; if
        // not, the protocol aborts the visit, so the deal is broken off either way.
        if (RoamingMerchantSoldUI* sold = UIManager::Instance().GetUI<RoamingMerchantSoldUI>()) {
          sold->talk_.Abandon();
        } else {
          RoamingMerchantProtocol::AbortVisit();
        }
        // Runs last, so the sale is broken off before the host closes.
        Invoke(confirmClose);
      });
  return true;
}

// Redraws the whole tab from talk_, so an action that succeeds needs no refresh of its own.
void RoamingMerchantSoldUI::RefreshContent() {
  RefreshMaster();
  RefreshGoods();
  RefreshTokens();
  RefreshCurrentRevenue();
  RefreshTradeState();
  RefreshBargainResultText();
}

void RoamingMerchantSoldUI::RefreshMaster() {
  auto& view = uiView();
  const RoleId masterRoleId = talk_.masterRoleId();
  // Id 0 means that nobody is chosen. A role that cannot be found is drawn the same way, with the
  // question mark.
  const RoleBasic* master = masterRoleId != 0 ? RoleManager::Instance().GetRole(masterRoleId) : nullptr;
  view.go问号.SetActive(master == nullptr);
  view.avatarRoleMask.SetActive(master != nullptr);
  if (master == nullptr) {
    view.textp委派主事.SetText("无");
    view.textp数.SetText("—");
    view.textp通商能力.SetText("");
    return;
  }
  view.avatarRoleMask.Fill(master->id());
  view.textp委派主事.SetText(master->fullName());
  const int shu = master->GetAttr(cfg::AttrType::数);
  view.textp数.SetText(fmt::format("{} {}", EmojiHelper::GetEmoji(cfg::AttrType::数), shu));
  view.textp通商能力.SetText(TradeAbility(shu));
}

void RoamingMerchantSoldUI::RefreshGoods() {
  const int shortage = RoamingMerchantComponent::GetShortageItemId();
  const std::vector<ItemUnitId>& goodsUidList = talk_.goodsUidList();
  uiView().goFamilyTradeGoodsBox.Fill(
      GlobalDefines::游商货物槽位数, [this, shortage, &goodsUidList](auto& box, int index) {
        ItemBox& cell = box.goItemBox;
        cell.SetBtnClickEvent([this] { OnGoodsBoxClick(); });
        box.textp解锁条件.SetText("");
        // Called before each early return, so a box that showed scarce goods before does not keep
        // its mark.
        const auto hideShortage = [&box] {
          box.go缺货.SetActive(false);
          box.vfx缺货.SetActive(false);
        };
        // Chosen goods fill the first slots and the rest offer to add: with 2 chosen, indexes 0
        // and 1 show goods and index 2 is the first with an add sign.
        if (index >= std::ssize(goodsUidList)) {
          cell.ForceRefresh(0);
          cell.SetAdd();
          box.textp好感.SetText("");
          return hideShortage();
        }
        cell.ForceRefresh(goodsUidList[index]);
        // Bound again after ForceRefresh, so a tap opens the picker whatever handler the cell's
        // refresh may have set.
        cell.SetBtnClickEvent([this] { OnGoodsBoxClick(); });
        const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(goodsUidList[index]);
        // A chosen unit that no longer has a stack keeps its cell but shows neither a value nor a
        // shortage mark.
        if (stack == nullptr) {
          box.textp好感.SetText("");
          return hideShortage();
        }
        const bool scarce = stack->templateId == shortage;
        // Valued as a list of one, so each slot shows its own share without the bargain rate,
        // which only appears in the revenue line.
        const int value = RoamingMerchantComponent::CalcBaseRevenue(std::vector{goodsUidList[index]});
        box.textp好感.SetText(value < 1 ? std::string("0") : fmt::format("{} {}", value, EmojiHelper::GetEmoji(1)));
        box.go缺货.SetActive(scarce);
        box.vfx缺货.SetActive(scarce);
        if (scarce) box.vfx缺货.Play();
      });
}

void RoamingMerchantSoldUI::RefreshTokens() {
  constexpr int kTokens = RoamingMerchantTalk::MAX_TOKENS;
  uiView().goFamilyTradeTokenBox.Fill(kTokens, [this](auto& box, int index) {
    box.btnp修复.OnClick([this] { OnRepairClick(); });
    // Tokens break from the highest index down. With 5 tokens, say, and 2 broken, indexes 0 to 2
    // are intact and 3 and 4 are broken.
    const bool intact = index < kTokens - talk_.tokenBrokenCount();
    box.go完好.SetActive(intact);
    box.go损坏.SetActive(!intact);
    if (!intact && index == pendingBrokenBoxIndex) {
      box.vfx损坏.SetActive(true);
      box.vfx损坏.Play();
      // Cleared as soon as the effect starts, so later redraws show the token broken without
      // playing it again.
      pendingBrokenBoxIndex = -1;
    } else {
      box.vfx损坏.SetActive(false);
    }
    const bool repairable = !intact && !talk_.isTradeDone();
    box.btnp修复.SetActive(repairable);
    if (repairable) {
      // Each broken token shows the same next price, and its button does not say which token it
      // stands for.
      const cfg::ItemPrice price = talk_.NextRepairPrice();
      box.textp修复价格.SetText(fmt::format("{} {}", price.Count, EmojiHelper::GetEmoji(price.ItemId)));
    }
  });
}

void RoamingMerchantSoldUI::RefreshCurrentRevenue() {
  const int bargainRate = talk_.bargainRate();
  const std::string copper = EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID);
  std::string text = fmt::format("{} {}", copper, talk_.CurrentRevenue());
  // A negative rate brings its own sign and a positive one gets it from the format: -10 reads
  // (-10%) and 15 reads (+15%). A rate of 0 adds nothing.
  if (bargainRate < 0) text += fmt::format("<color=#B64E48>({}%)</color>", bargainRate);
  if (bargainRate > 0) text += fmt::format("<color=#467E98>(+{}%)</color>", bargainRate);
  uiView().textp当前收益.SetText(text);
}

void RoamingMerchantSoldUI::RefreshTradeState() {
  auto& view = uiView();
  // An empty refusal means that the sale is open. Then the start button shows before the deal, and
  // the probing and deal-taking buttons show during it. A refusal, or a finished deal, leaves only
  // the completed button.
  const Refusal closed = RoamingMerchantProtocol::SaleRefusal();
  const bool open = !closed;
  const bool started = talk_.isStarted();
  const bool over = talk_.isTradeDone();
  view.btnp开始交易.SetActive(open && !started && !over);
  view.btnp议价试探.SetActive(open && started && !over);
  view.btnp见好就收.SetActive(open && started && !over);
  view.btnp交易完成.SetActive(!open || over);
  view.reddot开始交易.RefreshWithCount(Merchant().CanShowVisitTip() ? 1 : 0);
  // The refusal's own text fills this line, which stays blank while the sale is open.
  view.textp下次交易时间.SetText(closed.value_or(""));
}

void RoamingMerchantSoldUI::RefreshBargainResultText() {
  const float lastBrokenProb = talk_.lastBrokenProb();
  // A negative value means there is no probe result to tell, so the line is blank; 0 is a real
  // result and falls in level 1.
  if (lastBrokenProb < 0) return uiView().textp试探结果.SetText("");
  // Each bound belongs to the lower level: 0.3 gives 1, 0.5 and 0.6 give 2, and 0.7 gives 3.
  const int level = lastBrokenProb <= 0.3f ? 1 : lastBrokenProb <= 0.6f ? 2 : 3;
  const auto& rows = Table<cfg::TbRoamingMerchantBargain>().GetDataListBylevel(level);
  if (rows.empty()) return uiView().textp试探结果.SetText("");
  // Drawn at random on each redraw, so the wording can change while the level stays the same. The
  // check above keeps the range from being empty.
  uiView().textp试探结果.SetText(rows[GameRng::RangeExclusive(0, static_cast<int>(rows.size()))]->Result);
}

void RoamingMerchantSoldUI::OnMasterClick() {
  if (const Refusal refusal = talk_.ChangeMasterRefusal()) return ShowTips(*refusal);
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = RoamingMerchantTalk::MasterQuery(), .onRoleClick = [](RoleId id) {
         UIManager::Instance().Close<RoleSelectPerfectUI>();
         // The sale tab may have gone while the picker was open, so it is looked up here. A role
         // that TrySetMaster turns down changes nothing on screen.
         if (auto* sold = UIManager::Instance().GetUI<RoamingMerchantSoldUI>(); sold != nullptr) {
           if (sold->talk_.TrySetMaster(id)) sold->RefreshContent();
         }
       }});
}

void RoamingMerchantSoldUI::OnGoodsBoxClick() {
  if (const Refusal refusal = talk_.PickGoodsRefusal()) return ShowTips(*refusal);
  // Opens with the current goods selected. The limit equals the number of boxes RefreshGoods
  // draws, so each chosen unit has a box.
  UIManager::Instance().Show<ItemSelectUI>({.itemTypes = {cfg::ItemType::珍品, cfg::ItemType::方药},
                                            .selectUidList = talk_.goodsUidList(),
                                            .selectLimit = GlobalDefines::游商货物槽位数,
                                            .onClose = [](const std::vector<ItemUnitId>& chosen) {
                                              auto* sold = UIManager::Instance().GetUI<RoamingMerchantSoldUI>();
                                              if (sold == nullptr) return;
                                              if (sold->talk_.TrySetGoods(chosen)) sold->RefreshContent();
                                            }});
}

void RoamingMerchantSoldUI::OnStartTradeClick() {
  if (talk_.TryStart()) RefreshContent();
}

void RoamingMerchantSoldUI::OnRepairClick() {
  // RefreshTokens hides the repair buttons once the deal is done; the same test here stops a late
  // tap from opening the dialog.
  if (talk_.isTradeDone()) return;
  const cfg::ItemPrice price = talk_.NextRepairPrice();
  NotifyManager::Instance().Notify("修复玉牌", "请问是否消耗 " + price.GetText() + " 将碎裂的和气玉牌复原？", price,
                                   [] {
                                     auto* sold = UIManager::Instance().GetUI<RoamingMerchantSoldUI>();
                                     // The talk is asked again after the answer, since the deal
                                     // may have moved on while the dialog was open.
                                     if (sold != nullptr && sold->talk_.TryRepair()) sold->RefreshContent();
                                   });
}

void RoamingMerchantSoldUI::OnBargainClick() {
  // Read before Probe, which can raise the count. The next token to break sits just below those
  // already broken: with 5 tokens and 1 broken before, that is 5 - 1 - 1 = 3.
  const int brokenBefore = talk_.tokenBrokenCount();
  const RoamingMerchantTalk::ProbeOutcome outcome = talk_.Probe();
  if (outcome == RoamingMerchantTalk::ProbeOutcome::Refused) return;
  // Any outcome but Refused and Held queues the break effect. It has to be queued before the
  // redraw, which plays it.
  if (outcome != RoamingMerchantTalk::ProbeOutcome::Held) {
    pendingBrokenBoxIndex = RoamingMerchantTalk::MAX_TOKENS - 1 - brokenBefore;
  }
  RefreshContent();
}

void RoamingMerchantSoldUI::OnConfirmClick() {
  // A deal that is not taken leaves the tab as drawn, and the haggling can go on.
  if (talk_.TryTakeDeal()) RefreshContent();
}

}  // namespace qelmara
