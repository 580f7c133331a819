/*
 * Lets the player fill a basket of sales and purchases at one market and settle it in one go. The
 * TradeSession works out prices, counts and totals, while the screen keeps an id list for the bag,
 * another for the merchant, and how each is sorted. Showing the screen and settling a trade both
 * start a new session. A basket edit redraws through AfterBasketEdit, which leaves rows where they
 * are, and a tap on a column head sorts its list again. Confirming asks about a short fund pool,
 * then checks copper, action points and bag space before it settles.
 */
#include "ui/screens/estate_economy/markets/market_trade_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <unordered_set>
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_protocol.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/market_trade_ui_view.h"

namespace qelmara {
namespace {

constexpr int kCopper = GlobalDefines::item_铜币_ID;
constexpr int kActionPoints = GlobalDefines::item_行动力_ID;

// Serves the rows of both lists. An id missing from the item table still gets its row, with the
// quality 0 frame and an empty name.
void FillItem(auto& row, int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  row.img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(itemId));
  row.img品质.SetSprite(fmt::format("frame_quality_{}", item != nullptr ? item->Quality : 0));
  row.textp道具名称.SetText(item != nullptr ? item->Name : "");
  row.btnp道具.OnClick([itemId] { UIManager::Instance().Show<ItemUI>({.itemId = itemId}); });
}

// A row offers its trade, or, once it is marked in the basket, taking the mark back.
void BindTradeButtons(ButtonPro& trade, ButtonPro& revoke, bool marked, std::function<void()> onTrade,
                      std::function<void()> onRevoke) {
  // The two flags are opposites, so a row shows exactly one of the buttons, though both handlers
  // are set either way.
  revoke.SetActive(marked);
  trade.SetActive(!marked);
  trade.OnClick(std::move(onTrade));
  revoke.OnClick(std::move(onRevoke));
}

// Gains are written in red and losses in green, as on a merchant's ledger.
const char* ToneOf(bool loss) { return loss ? TradeSession::ColorGreen : TradeSession::ColorRed; }

// An unchanged amount is no loss and so takes the gain colour: from 500 to 500 is red, from 500 to
// 480 is green.
std::string PreviewLine(const char* label, int before, int after) {
  return fmt::format("{}  {}→<color={}>{}", label, before, ToneOf(after < before), after);
}

// Sorts by one key, ties left as they fall.
template <typename Key>
void SortIds(std::vector<int>& ids, bool descending, Key key) {
  // Both comparisons are strict, as std::stable_sort requires; letting equal keys compare true
  // would break its contract.
  std::stable_sort(ids.begin(), ids.end(),
                   [&](int a, int b) { return descending ? key(a) > key(b) : key(a) < key(b); });
}

// Drops the ids that no longer pass and appends, in the basket's order, those that newly do. A row
// whose last units went into the basket keeps its place, or the row below would slide under the finger.
template <typename Passes, typename InBasket>
void UpdateInPlace(std::vector<int>& ids, const std::vector<int>& all, Passes passes, InBasket inBasket) {
  // An id stays if it passes or is in the basket. From 1, 2, 3, where 2 is neither and 4 newly
  // passes, the list becomes 1, 3, 4.
  std::erase_if(ids, [&](int id) { return !passes(id) && !inBasket(id); });
  // Taken after the erase, so it holds just the survivors. The loop does not add to it, so the ids
  // in all must be free of duplicates.
  const std::unordered_set<int> kept(ids.begin(), ids.end());
  for (const int id : all) {
    if (passes(id) && !kept.contains(id)) ids.push_back(id);
  }
}

}  // namespace

REGISTER_SCREEN(MarketTradeUI);

void MarketTradeUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp售价.OnClick([this] { OnBagSort(BagSortKey::Price); });
  view.btnp背包道具数量.OnClick([this] { OnBagSort(BagSortKey::Count); });
  view.btnp背包操作.OnClick([this] { OnBagSort(BagSortKey::Action); });
  view.btnp买入价.OnClick([this] { OnMerchantSort(MerchantSortKey::Price); });
  view.btnp店家道具数量.OnClick([this] { OnMerchantSort(MerchantSortKey::Count); });
  view.btnp店家操作.OnClick([this] { OnMerchantSort(MerchantSortKey::Action); });
  view.btnp全部卖出.OnClick([this] {
    // Emptying the basket first makes the bulk sale start from nothing, so purchases marked
    // earlier do not stay mixed in with it.
    session->RevokeAll();
    session->SellAll();
    AfterBasketEdit();
  });
  view.btnp全部买入.OnClick([this] {
    session->RevokeAll();
    session->BuyAll();
    AfterBasketEdit();
  });
  view.btnp全部撤销.OnClick([this] {
    session->RevokeAll();
    AfterBasketEdit();
  });
  view.btnp确认交易.OnClick([this] { OnConfirmClick(); });
  // Copper can change while a basket is open, so the session's copper snapshot is brought up to
  // date and the totals follow. The rows are left alone. No session exists before OnShow makes
  // one, hence the check.
  Listen<MoneyEvent>([this](const MoneyEvent&) {
    if (!session) return;
    session->SyncSnapshotCopper();
    RefreshSummary();
  });
}

void MarketTradeUI::OnShow() {
  // Without a parameter there is no market to trade with. The check must come before ResetSession,
  // which reads the parameter without looking.
  if (uiParam() == nullptr) return Close();
  ResetSession();
  RefreshAll();
}

// Puts both lists back to price, highest first. Setting isSorting makes the next RefreshAll build
// the ids anew, as those on screen came from the previous session.
void MarketTradeUI::ResetSession() {
  session = TradeSession::Create(uiParam()->areaId);
  bagSortKey = BagSortKey::Price;
  merchantSortKey = MerchantSortKey::Price;
  bagSortDesc = merchantSortDesc = true;
  isSorting = true;
}

// The ids are brought up to date before the rows, because both fills read them. isSorting chooses
// between a fresh, sorted list and a change in place.
void MarketTradeUI::RefreshAll() {
  if (!session) return;
  if (isSorting) {
    RebuildIds();
  } else {
    UpdateIdsInPlace();
  }
  RefreshArrows();
  RefreshBagRows();
  RefreshMerchantRows();
  RefreshSummary();
}

void MarketTradeUI::RebuildIds() {
  bagIds.clear();
  merchantIds.clear();
  // The two tests are independent, so one id can stand in both lists at once.
  for (const int id : session->GetAllTemplateIds()) {
    if (session->CanShowBagRow(id)) bagIds.push_back(id);
    if (session->CanShowMerchantRow(id)) merchantIds.push_back(id);
  }
  SortBag();
  SortMerchant();
}

// The crossed checks matter. A mark on the merchant's row stands for pending sales and one on the
// bag's row for pending buys, as the revoke handlers show. A bag row sold down to nothing is
// therefore kept by the merchant's mark, and the other way round.
void MarketTradeUI::UpdateIdsInPlace() {
  const std::vector<int> all = session->GetAllTemplateIds();
  UpdateInPlace(
      bagIds, all, [this](int id) { return session->CanShowBagRow(id); },
      [this](int id) { return session->MerchantIsRevokeState(id); });
  UpdateInPlace(
      merchantIds, all, [this](int id) { return session->CanShowMerchantRow(id); },
      [this](int id) { return session->BagIsRevokeState(id); });
}

void MarketTradeUI::SortBag() {
  TradeSession& basket = *session;
  switch (bagSortKey) {
    case BagSortKey::Price:
      return SortIds(bagIds, bagSortDesc, [&](int id) { return basket.GetSellReceivePrice(id); });
    case BagSortKey::Count:
      return SortIds(bagIds, bagSortDesc, [&](int id) { return basket.GetBagDisplayCount(id); });
    case BagSortKey::Action:
      // The key is a yes or no, and true ranks above false, so descending order brings the marked
      // rows to the top.
      return SortIds(bagIds, bagSortDesc, [&](int id) { return basket.BagIsRevokeState(id); });
  }
}

void MarketTradeUI::SortMerchant() {
  TradeSession& basket = *session;
  switch (merchantSortKey) {
    case MerchantSortKey::Price:
      return SortIds(merchantIds, merchantSortDesc, [&](int id) { return basket.GetDisplayBuyPrice(id); });
    case MerchantSortKey::Count:
      return SortIds(merchantIds, merchantSortDesc, [&](int id) { return basket.GetMerchantDisplayCount(id); });
    case MerchantSortKey::Action:
      return SortIds(merchantIds, merchantSortDesc, [&](int id) { return basket.MerchantIsRevokeState(id); });
  }
}

void MarketTradeUI::RefreshArrows() {
  auto& view = uiView();
  // An arrow is turned over only when its column is the sort key and the order rises; the columns
  // not in use look the same as a falling one.
  const auto flip = [](engine::Node& arrow, bool rising) { arrow.SetScale({1, rising ? -1.0f : 1.0f}); };
  flip(view.img售价, bagSortKey == BagSortKey::Price && !bagSortDesc);
  flip(view.img背包道具数量, bagSortKey == BagSortKey::Count && !bagSortDesc);
  flip(view.img背包操作, bagSortKey == BagSortKey::Action && !bagSortDesc);
  flip(view.img买入价, merchantSortKey == MerchantSortKey::Price && !merchantSortDesc);
  flip(view.img店家道具数量, merchantSortKey == MerchantSortKey::Count && !merchantSortDesc);
  flip(view.img店家操作, merchantSortKey == MerchantSortKey::Action && !merchantSortDesc);
}

void MarketTradeUI::RefreshBagRows() {
  auto& view = uiView();
  view.goTradeBagBox.Fill(bagIds, [this](auto& row, int id) {
    FillItem(row, id);
    row.textp道具数量.SetText(session->GetBagDisplayCount(id));
    const TradeSession::BagPriceDisplay price = session->GetBagPriceDisplay(id);
    // The bracket appears only when profit has a value. A price of 120 with a profit of 20 reads
    // 120(+20), and with a profit of -20 it reads 120(-20), the minus coming from the number
    // itself.
    row.textp道具价格.SetText(price.profit
                                  ? fmt::format("<color={}>{}<size=30>({}{})", ToneOf(*price.profit < 0),
                                                price.sellReceive, *price.profit >= 0 ? "+" : "", *price.profit)
                                  : std::to_string(price.sellReceive));
    // A row emptied by the basket offers to take its sales back, the only thing it can still do.
    const bool emptied = !session->CanShowBagRow(id);
    BindTradeButtons(
        row.btnp卖出, row.btnp撤销, emptied || session->BagIsRevokeState(id),
        [this, id] {
          if (session->TrySellOne(id)) AfterBasketEdit();
        },
        [this, id, emptied] {
          // An emptied row takes back the sales that emptied it; a row that still has goods takes
          // back the purchases that mark it. The captured flag is renewed by the refill that
          // follows each edit.
          if (emptied) {
            session->RevokePendingSells(id);
          } else {
            session->RevokePendingBuys(id);
          }
          AfterBasketEdit();
        });
  });
  view.empty背包.SetActive(bagIds.empty());
}

void MarketTradeUI::RefreshMerchantRows() {
  auto& view = uiView();
  view.goTradeGoodsBox.Fill(merchantIds, [this](auto& row, int id) {
    // TryGetMerchantGoodsBoxRect finds the row by this value and reads it back as an int, so the
    // stored type must stay int.
    row.userData = id;
    FillItem(row, id);
    row.textp道具数量.SetText(session->GetMerchantDisplayCount(id));
    const int price = session->GetDisplayBuyPrice(id);
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(id);
    // Without a table price above zero the row's own price is the base, so neither the dear nor
    // the cheap mark shows. Against a base of 100, a price of 120 is dear and red, 80 is cheap and
    // green, and 100 has no mark but is green too.
    const int base = item != nullptr && item->Price.Count > 0 ? item->Price.Count : price;
    row.textp道具价格.SetText(
        fmt::format("<color={}>{}", price > base ? TradeSession::ColorRed : TradeSession::ColorGreen, price));
    row.go价格贵.SetActive(price > base);
    row.go价格贱.SetActive(price < base);
    const bool emptied = !session->CanShowMerchantRow(id);
    BindTradeButtons(
        row.btnp买入, row.btnp撤销, emptied || session->MerchantIsRevokeState(id),
        [this, id] {
          if (session->TryBuyOne(id)) AfterBasketEdit();
        },
        [this, id, emptied] {
          // The mirror of the bag's handler: an emptied row takes back its purchases, any other
          // row the pending sales that mark it.
          if (emptied) {
            session->RevokePendingBuys(id);
          } else {
            session->RevokePendingSells(id);
          }
          AfterBasketEdit();
        });
  });
  view.empty店家.SetActive(merchantIds.empty());
}

// The copper event calls this directly, without going through RefreshAll, so it checks the session
// for itself.
void MarketTradeUI::RefreshSummary() {
  if (!session) return;
  auto& view = uiView();
  const int net = session->GetNetAmount();
  // Only a gain needs its sign written out: 50 becomes +50, -50 brings its own minus, and 0 stands
  // bare in the gain colour.
  view.textp净额.SetText(fmt::format("<color={}>{}{}", ToneOf(net < 0), net > 0 ? "+" : "", net));
  view.textp资金池.SetText(PreviewLine("资金池", session->SnapshotFundPool(), session->GetPreviewFundPool()));
  view.textp铜币.SetText(PreviewLine("铜币", session->SnapshotCopper(), session->GetPreviewCopper()));
  const int ap = session->GetApCost();
  view.textp行动力消耗.SetText(ap >= 1 ? fmt::format("交易成功将消耗 {}{}", ap, EmojiHelper::GetEmoji(kActionPoints))
                                       : "");
}

// A second tap on the same column turns the order round, and a new column starts descending. The
// ids already listed are sorted without a rebuild, so rows emptied by the basket remain. The
// totals do not depend on the order and are not redrawn.
void MarketTradeUI::OnBagSort(BagSortKey key) {
  isSorting = true;
  if (key == bagSortKey) {
    bagSortDesc = !bagSortDesc;
  } else {
    bagSortKey = key;
    bagSortDesc = true;
  }
  SortBag();
  RefreshArrows();
  RefreshBagRows();
}

void MarketTradeUI::OnMerchantSort(MerchantSortKey key) {
  isSorting = true;
  if (key == merchantSortKey) {
    merchantSortDesc = !merchantSortDesc;
  } else {
    merchantSortKey = key;
    merchantSortDesc = true;
  }
  SortMerchant();
  RefreshArrows();
  RefreshMerchantRows();
}

void MarketTradeUI::AfterBasketEdit() {
  // Must be cleared before RefreshAll, or the lists would be rebuilt and the rows would jump. The
  // arrows keep showing the last sort even if the new counts no longer follow it.
  isSorting = false;
  RefreshAll();
}

void MarketTradeUI::OnConfirmClick() {
  if (!session || !session->HasAnyPending()) return ShowTips("请先选择要交易的货物");
  if (!session->IsFundPoolInsufficient()) return CheckCopperThenSettle();
  const std::string copper = EmojiHelper::GetEmoji(kCopper);
  NotifyManager::Instance().Notify(
      "提示",
      fmt::format("资金池不足，卖出应得 {} {}，实际仅能兑付 {} {}，是否继续？", session->GetUncappedNetPayout(), copper,
                  session->GetFundPoolPayout(), copper),
      "取消", "确定", [] {
        // The answer comes later, so the screen is looked up again instead of captured, and
        // nothing is settled if it has been closed or hidden by then.
        if (MarketTradeUI* screen = UIManager::Instance().GetUI<MarketTradeUI>();
            screen != nullptr && screen->IsShow()) {
          screen->CheckCopperThenSettle();
        }
      });
}

// Each check that fails ends the attempt and leaves the basket as it is. Bag space comes last, so
// the player is offered an expansion only for a trade that copper and action points already allow.
void MarketTradeUI::CheckCopperThenSettle() {
  const int pay = session->GetCopperNeedFromPocket();
  if (pay > 0 && !ItemProtocol::CheckItemEnough({kCopper, pay})) return;
  const int ap = session->GetApCost();
  if (ap >= 1 && !RoleProtocol::CheckMyApEnough(ap)) return;
  const int shortfall = session->GetBagSlotShortfall();
  if (shortfall < 1) return DoSettle();

  const cfg::ItemPrice cost = session->GetExpandCost();
  NotifyManager::Instance().Notify(
      "提示",
      fmt::format("背包空间不足（缺 {} 格），是否消耗{}扩充 {} 格？\n扩充后请重新确认交易。", shortfall, cost.GetText(),
                  session->GetExpandTimesNeeded() * GlobalDefines::unlock_bag_count_single),
      cost, [] {
        MarketTradeUI* screen = UIManager::Instance().GetUI<MarketTradeUI>();
        if (screen == nullptr || !screen->IsShow() || !screen->session) return;
        // Expanding does not settle the trade. The player has to confirm again, and all the checks
        // then run afresh.
        if (TradeProtocol::ExpandTreasureBagForTrade(&*screen->session)) screen->RefreshSummary();
      });
}

void MarketTradeUI::DoSettle() {
  // A failed settlement returns here with the basket still on screen. After a success the old
  // session is spent, so a new one is made for the same market.
  if (!TradeProtocol::SettleMarketTrade(&*session)) return;
  ResetSession();
  RefreshAll();
}

std::optional<Rect> MarketTradeUI::TryGetMerchantGoodsBoxRect(int itemId) const {
  if (itemId <= 0 || !IsAssetInit()) return std::nullopt;
  auto* row = uiView().goTradeGoodsBox.Find([&](const auto& box) {
    // The pointer form of any_cast gives null instead of throwing when a box holds no int.
    // Inactive boxes are passed over, as they may still carry the id of an earlier fill.
    const int* id = std::any_cast<int>(&box.userData);
    return box.gameObject().activeSelf() && id != nullptr && *id == itemId;
  });
  return row != nullptr ? std::optional<Rect>(row->gameObject().screenRect()) : std::nullopt;
}

}  // namespace qelmara
