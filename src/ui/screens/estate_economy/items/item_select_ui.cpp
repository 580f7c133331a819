/*
 * Lets the player pick goods stacks up to a limit and hands the chosen ids back on closing. OnShow
 * copies the parameter, and the add and remove buttons edit the id list inside that copy. The
 * inspected stack, selectUid, is separate from the chosen ones: tapping a row only inspects it.
 * OnClose passes the list to the callback, whether the close button or a confirming add ended the
 * screen.
 */
#include "ui/screens/estate_economy/items/item_select_ui.h"

#include <algorithm>

#include "config/tables/tb_item.h"
#include "gameplay/items/queries/item_select_query.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "views/item_select_ui_view.h"

namespace qelmara {
namespace {

// An item without a row or a price counts as free, and sorts after every priced one.
cfg::ItemPrice BasePriceOf(int templateId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  return item != nullptr ? item->Price : cfg::ItemPrice{};
}

}  // namespace

REGISTER_SCREEN(ItemSelectUI);

void ItemSelectUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp添加.OnClick([this] { OnAddClick(); });
  view.btnp移除.OnClick([this] { OnRemoveClick(); });
  view.sv道具.Bind([this](ItemSelectBoxView& row, int index) { RenderRow(row, index); },
                   [this] { return static_cast<int>(goodsList.size()); });
}

void ItemSelectUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  param = *uiParam();
  selectUid = {};
  goodsList = ItemSelectQuery::CollectGoods(param.itemType, param.itemSubType, param.itemTypes, param.filterTemplateId);
  // Dearest first, then by lower template id: prices 50, 80, 50 for ids 7, 9, 3 give 9, 3, 7.
  // Being stable, the sort keeps stacks of the same item in their collected order.
  std::ranges::stable_sort(goodsList, [](const GoodsStack& a, const GoodsStack& b) {
    const int priceA = BasePriceOf(a.templateId).Count;
    const int priceB = BasePriceOf(b.templateId).Count;
    if (priceA != priceB) return priceA > priceB;
    return a.templateId < b.templateId;
  });
  uiView().textp选用消耗.SetText(param.costText.empty() ? "" : "选用" + param.costText);
  RefreshRows();
  RefreshInfos();
  uiView().sv道具.scrollView().ScrollToTop();
}

void ItemSelectUI::OnClose() {
  // Copied, as the callback may open the picker again.
  const auto onClose = param.onClose;
  const std::vector<ItemUnitId> chosen = param.selectUidList;
  // Cleared before the call, so a picker reopened by the callback keeps its new onClose, and the
  // same one is not run twice.
  param.onClose = nullptr;
  if (onClose) onClose(chosen);
}

bool ItemSelectUI::IsChosen(ItemUnitId unitId) const {
  return std::ranges::find(param.selectUidList, unitId) != param.selectUidList.end();
}

// The pointer leads into goodsList and is good only until that list changes. Null means nothing is
// inspected or the stack is not listed.
const GoodsStack* ItemSelectUI::InspectedStack() const {
  if (selectUid == ItemUnitId{}) return nullptr;
  const auto found = std::ranges::find(goodsList, selectUid, &GoodsStack::unitId);
  return found != goodsList.end() ? &*found : nullptr;
}

void ItemSelectUI::RefreshRows() { uiView().sv道具.ForceUpdate(); }

void ItemSelectUI::RenderRow(ItemSelectBoxView& row, int index) {
  if (index >= std::ssize(goodsList)) return;
  const GoodsStack& stack = goodsList[index];
  row.goItemBox.ForceRefresh(stack.unitId);
  const ItemUnitId unitId = stack.unitId;
  row.goItemBox.SetBtnClickEvent([this, unitId] { Inspect(unitId); });
  row.imgselect.SetActive(unitId == selectUid);
  row.imgconfirm.SetActive(IsChosen(unitId));
  row.textp增加.SetText(BasePriceOf(stack.templateId).GetText());
}

void ItemSelectUI::RefreshInfos() {
  auto& view = uiView();
  const GoodsStack* stack = InspectedStack();
  const cfg::Item* item = stack != nullptr ? Table<cfg::TbItem>().GetOrDefault(stack->templateId) : nullptr;
  // Covers both no inspected stack and an item without a table row.
  if (item == nullptr) {
    view.textp道具名称.SetText("");
    view.textp粗糙描述.SetText("");
    view.textp详细描述.SetText("");
    view.btnp添加.SetActive(false);
    view.btnp移除.SetActive(false);
    return;
  }
  view.textp道具名称.SetText(item->Name);
  view.textp粗糙描述.SetText("基础价格：" + item->Price.GetText());
  view.textp详细描述.SetText(item->SimpleDesc);
  const bool chosen = IsChosen(stack->unitId);
  // With a limit of 3 and 3 chosen, the add button disappears until one is removed.
  view.btnp添加.SetActive(!chosen && std::ssize(param.selectUidList) < param.selectLimit);
  // With confirmOnAdd an add ends the picking at once, so there is no removal step.
  view.btnp移除.SetActive(chosen && !param.confirmOnAdd);
}

void ItemSelectUI::Inspect(ItemUnitId unitId) {
  selectUid = unitId;
  RefreshRows();
  RefreshInfos();
}

void ItemSelectUI::OnAddClick() {
  // Repeats the button's conditions, so the list never gains a duplicate or grows past the limit
  // here.
  if (selectUid == ItemUnitId{} || IsChosen(selectUid) || std::ssize(param.selectUidList) >= param.selectLimit) return;
  param.selectUidList.push_back(selectUid);
  // Close leads to OnClose, which reports the list, so the id must already be in it.
  if (param.confirmOnAdd) return Close();
  RefreshRows();
  RefreshInfos();
}

void ItemSelectUI::OnRemoveClick() {
  if (param.confirmOnAdd || selectUid == ItemUnitId{}) return;
  // Erasing an id that was not chosen changes nothing.
  std::erase(param.selectUidList, selectUid);
  RefreshRows();
  RefreshInfos();
}

}  // namespace qelmara
