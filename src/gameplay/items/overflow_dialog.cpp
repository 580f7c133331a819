/*
 * Turns previews of goods that will not fit in the bag into a question, and shows it with its
 * buttons. The two Describe overloads only compute text from a preview, item data and, for a
 * batch, the store and the open orders; they change nothing. Show then lays out the text the
 * dialog holds and ties each button to a callback, so storing and selling are left to whoever
 * supplied the callbacks. Buying slots is the one action started here.
 */
#include "gameplay/items/overflow_dialog.h"

#include <algorithm>
#include <string_view>

#include "base/ranges.h"
#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/item_utils.h"

namespace qelmara {
namespace {

// Kinds beyond this number are folded into one closing line: five overflowing kinds give three
// lines and then "其余 2 种".
constexpr int kListedKinds = 3;

int TotalCount(std::span<const cfg::ItemPrice> amounts) {
  int total = 0;
  for (const cfg::ItemPrice amount : amounts) total = SaturatingAdd(total, amount.Count);
  return total;
}

// The overflowing goods that open orders ask for, each with the first order that asks for it: "胭脂米（贡米入京）".
// Those the store holds enough of once the batch's room is filled are told apart: their sale costs no delivery.
struct WantedGoods {
  std::vector<std::string> lacking;
  std::vector<std::string> stocked;
};

// Goes through every active order for each good, since the first order that asks may be covered
// while a later one is not. A good that no order asks for lands in neither list, and each good
// lands in at most one.
WantedGoods WantedByOrders(std::span<const cfg::ItemPrice> overflow, std::span<const cfg::ItemPrice> stored) {
  WantedGoods wanted;
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return wanted;
  for (const cfg::ItemPrice goods : overflow) {
    const cfg::IndustryOrder* asking = nullptr;
    bool lacking = false;
    for (const msg::IndustryOrderActive& order : *orders) {
      const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
      if (row == nullptr) continue;
      const auto need = row->Requirements.find(goods.ItemId);
      if (need == row->Requirements.end()) continue;
      // Keeps the first order's name for the case where all are covered; an order that falls short
      // replaces it below and ends the search.
      if (asking == nullptr) asking = row;
      const cfg::ItemPrice* kept = FindIf(stored, [&](cfg::ItemPrice other) { return other.ItemId == goods.ItemId; });
      // Counts what the batch will still put in, as the preview has not been carried out yet. With
      // 4 in store and 3 that fit, 7 are held: an order for 10 is lacking, an order for 7 is
      // stocked.
      const int held = SaturatingAdd(ItemManager::Instance().GetCount(goods.ItemId), kept == nullptr ? 0 : kept->Count);
      if (held < need->second) {
        asking = row;
        lacking = true;
        break;
      }
    }
    if (asking == nullptr) continue;
    (lacking ? wanted.lacking : wanted.stocked)
        .push_back(fmt::format("{}（{}）", ItemUtils::GetName(goods.ItemId), asking->Name));
  }
  return wanted;
}

// A full store comes back every year once treasures, one to a slot, pile up: say what a cancel keeps, the year's end
// included, and where room is made, so that a good worth keeping need not go for a fifth of its price.
std::string WhereToMakeRoom(cfg::ItemType bagType) {
  constexpr std::string_view kCancel = "不想贱卖，就点「取消」：这批货先不收（年终收货时，这一年也暂不结束），";
  switch (bagType) {
    case cfg::ItemType::珍品:
      return fmt::format("{}把用不着的珍品送「集市」卖掉或装上「管家」的商队运走，腾出格子再收。", kCancel);
    case cfg::ItemType::方药:
      return fmt::format("{}让族人服下用得着的丹药（人物页「更多」里「服用丹药」），腾出格子再收。", kCancel);
    default:
      return fmt::format("{}把用不着的货物送「集市」卖掉，腾出格子再收。", kCancel);
  }
}

}  // namespace

// Works for any pair of id and count, not only currencies: the batch text also merges goods with
// it, so an item found in two previews becomes one line.
void AddToSums(std::vector<cfg::ItemPrice>& sums, cfg::ItemPrice price) {
  if (auto* sum = FindIf(sums, [&](cfg::ItemPrice other) { return other.ItemId == price.ItemId; })) {
    sum->Count = SaturatingAdd(sum->Count, price.Count);
  } else {
    sums.push_back(price);
  }
}

// Follows the constant, while the batch text has the share written out in words and needs its
// assert to stay true.
std::string DeductionPercentText() { return fmt::format("{:.0f}%", 100 * ItemManager::deductionPriceFactor); }

std::string OverflowDialog::Describe(const ItemAddPreview& preview) {
  return fmt::format("{}共 {} 个：可放入背包 {} 个，剩余 {} 个将按市价{}出售，约得{}。\n请选择：",
                     ItemUtils::GetName(preview.templateId), preview.requestedCount, preview.addableCount,
                     preview.overflowCount, DeductionPercentText(),
                     ItemUtils::GetDeductionPrice(preview.templateId, preview.overflowCount).GetText());
}

// Merges the previews by item first, then prices, sorts and lists the merged goods. One preview
// can feed both lists: of 10 pieces with room for 6, 6 count as stored and 4 as overflow.
std::string OverflowDialog::Describe(const ItemAddBatchPreview& batch) {
  std::vector<cfg::ItemPrice> overflow;
  std::vector<cfg::ItemPrice> stored;
  for (const ItemAddPreview& item : batch.items) {
    if (item.HasOverflow()) AddToSums(overflow, {item.templateId, item.overflowCount});
    if (item.addableCount > 0) AddToSums(stored, {item.templateId, item.addableCount});
  }
  const auto saleOf = [](cfg::ItemPrice goods) { return ItemUtils::GetDeductionPrice(goods.ItemId, goods.Count); };
  std::vector<cfg::ItemPrice> proceeds;
  // Goods may sell for different currencies, so the proceeds are summed for each currency and
  // joined, not added into one number.
  for (const cfg::ItemPrice goods : overflow) AddToSums(proceeds, saleOf(goods));
  std::vector<std::string> proceedTexts;
  for (const cfg::ItemPrice sum : proceeds) proceedTexts.push_back(sum.GetText());
  // The negated count puts the largest sale first, by the whole stack's proceeds and not the unit
  // price; equal sales fall back to the item id, which keeps the order fixed. The order texts
  // below inherit this order.
  SortBy(overflow, [&](cfg::ItemPrice goods) { return std::pair(-saleOf(goods).Count, goods.ItemId); });

  static_assert(ItemManager::deductionPriceFactor == 0.2f, "The text spells the share out");
  std::string text = fmt::format("背包已满，尚有 {0} 件未能收入。若继续，此 {0} 件将按市价两成售出，约得 {1}。",
                                 TotalCount(overflow), Join(proceedTexts, "、"));
  // The bound keeps first() and subspan() within the list when fewer kinds overflow than may be
  // listed.
  const int listed = std::min(CountOf(overflow), kListedKinds);
  for (const cfg::ItemPrice goods : std::span(overflow).first(listed)) {
    text += fmt::format("\n· {} {}", ItemUtils::GetName(goods.ItemId), goods.Count);
  }
  if (const auto rest = std::span(overflow).subspan(listed); !rest.empty()) {
    text += fmt::format("\n· 其余 {} 种，共 {} 件", rest.size(), TotalCount(rest));
  }
  const WantedGoods wanted = WantedByOrders(overflow, stored);
  if (!wanted.lacking.empty()) {
    text += fmt::format("\n其中{}是订单要交的货，卖掉便交不了单。", Join(wanted.lacking, "、"));
  }
  if (!wanted.stocked.empty()) {
    text += fmt::format("\n{}{}也是订单要交的货，但库中已备足，卖掉不误交付。",
                        wanted.lacking.empty() ? "其中" : "另有", Join(wanted.stocked, "、"));
  }
  // Only the first overflowing kind gets advice, even when the batch overflows several bags.
  if (const std::optional<cfg::ItemType> kind = batch.GetFirstOverflowBagType()) text += "\n" + WhereToMakeRoom(*kind);
  return text;
}

void OverflowDialog::Show() const {
  using BtnColor = NotifyUIParam::BtnColor;
  NotifyUIParam param{"空间不足", content, {{BtnColor::Red, "取消", NotifyManager::CloseThen(onCancel)}}};
  if (ItemManager::IsStackableGoodsType(bagType)) {
    // Copies the whole dialog because the button is pressed after Show has returned, when the
    // original may be gone; capturing `this` could dangle. A failed unlock runs onCancel, so the
    // caller gets an answer either way.
    const auto expand = [dialog = *this] {
      Invoke(ItemProtocol::UnlockBagGrid(dialog.bagType) ? dialog.onExpandSuccess : dialog.onCancel);
    };
    param.btnParamList.push_back(
        {BtnColor::Green, "扩容", NotifyManager::CloseThen(expand), GlobalDefines::背包格子解锁});
  }
  param.btnParamList.push_back({BtnColor::Green, proceedButtonText, NotifyManager::CloseThen(onConfirmAdd)});
  NotifyManager::Instance().Notify(std::move(param));
}

}  // namespace qelmara
