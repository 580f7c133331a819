/*
 * Shows one bag as pages of 15 cells, chosen by item type and subtype. RefreshItemBox rebuilds a
 * flat list of filled, empty and locked cells, and the scroll view draws the slice that
 * currentPage selects. Opening the screen or changing type or subtype returns to the first page,
 * while item and grid unlock events rebuild the list and keep the page where possible. A tap on a
 * cell leads to the use popup, the detail screen or the unlock question, depending on its status.
 */
#include "ui/screens/estate_economy/items/item_main_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/routines/frame_clock.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/item_utils.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/estate_economy/items/item_interaction_toast_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/item_main_ui_view.h"

namespace qelmara {
namespace {

using cfg::ItemSubType;
using cfg::ItemType;

// None leads each of these lists: it is the entry labelled 所有 and the subtype selected whenever a
// type is opened.
const std::vector<ItemSubType> 物资subList{ItemSubType::None, ItemSubType::材料, ItemSubType::加工品,
                                           ItemSubType::成品};
const std::vector<ItemSubType> 珍品subList{ItemSubType::None, ItemSubType::奇珍};
const std::vector<ItemSubType> 方药subList{ItemSubType::None, ItemSubType::毒物, ItemSubType::解毒, ItemSubType::丹药};
const std::vector<ItemSubType> 特殊subList{ItemSubType::None, ItemSubType::要物, ItemSubType::装备};

std::string SubTypeLabel(ItemSubType subType) { return subType == ItemSubType::None ? "所有" : cfg::ToString(subType); }

}  // namespace

REGISTER_SCREEN(ItemMainUI);

void ItemMainUI::OnInit() {
  auto& view = uiView();
  subTypeBoxContainer = std::make_unique<UIBoxContainer<ItemMainSubBoxView>>(view.goItemMainSubBox.seed());
  // The count callback gives the cells of the current page, so the render callback gets an index
  // within the page, not within the whole list.
  view.sv道具.Bind([this](ItemBox& box, int index) { OnItemBoxRender(box, index); },
                   [this] { return itemCountOnPage(); });
  for (const auto& [type, button] : type2Btn()) button->OnClick([this, type] { SelectType(type); });
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp左.OnClick([this] { TurnPage(-1); });
  view.btnp右.OnClick([this] { TurnPage(1); });
  Listen<ItemEvent>([this](const ItemEvent&) { RefreshItemBox(); });
  Listen<BagGridUnlockEvent>([this](const BagGridUnlockEvent&) { RefreshItemBox(); });
}

void ItemMainUI::OnShow() {
  const ItemMainUIParam* param = uiParam();
  // A missing parameter, or a type below 物资, opens the 珍品 bag.
  selectItemType = param != nullptr && param->openItemType >= ItemType::物资 ? param->openItemType : ItemType::珍品;
  selectItemSubType = ItemSubType::None;
  currentPage = 0;
  RefreshContent();
}

void ItemMainUI::RefreshContent() {
  RefreshItemBox();
  RefreshSubType();
  RefreshTypes();
}

// Order matters: filled cells come first, then empty ones up to the unlocked slots, then locked
// ones. With 12 stacks and 20 slots that is 12 filled and 8 empty, and (20 / 15 + 1) * 15 = 30
// adds 10 locked cells.
void ItemMainUI::RefreshItemBox() {
  itemInfoList.clear();
  firstExistItemRect.reset();
  const ItemManager& items = ItemManager::Instance();
  for (const GoodsStack& stack : ItemUtils::SortByQualityAndId(items.GetGoodsByType(selectItemType, selectItemSubType)))
    itemInfoList.push_back({stack.unitId, ItemStatus::Exist});
  // If there are more stacks than slots, the padding adds nothing and no stack is dropped.
  const int slots = items.GetGoodsUnlockCount(selectItemType);
  while (std::ssize(itemInfoList) < slots) itemInfoList.push_back({{}, ItemStatus::Empty});
  // Always one page, whole or partial, of locked cells after the slots.
  const int lockedUpTo = (slots / pageSize + 1) * pageSize;
  while (std::ssize(itemInfoList) < lockedUpTo) itemInfoList.push_back({{}, ItemStatus::Lock});
  RefreshPage();
}

void ItemMainUI::RefreshPage() {
  // The list may have shrunk since the page was chosen: on page index 4 with 2 pages left, this
  // moves to index 1.
  currentPage = std::clamp(currentPage, 0, pageCount() - 1);
  uiView().textp索引.SetText(fmt::format("{}/{}", currentPage + 1, pageCount()));
  uiView().sv道具.ForceUpdate();
}

// Rounds up, so 31 cells make (31 + 14) / 15 = 3 pages. An empty list still counts as one page,
// which keeps the upper bound of the clamp in RefreshPage from falling below 0.
int ItemMainUI::pageCount() const {
  return itemInfoList.empty() ? 1 : static_cast<int>((itemInfoList.size() + pageSize - 1) / pageSize);
}

// With 40 cells, page index 2 holds 40 - 30 = 10. The clamp caps full pages at 15 and turns a page
// past the end into 0.
int ItemMainUI::itemCountOnPage() const {
  return std::clamp(static_cast<int>(itemInfoList.size()) - pageSize * currentPage, 0, pageSize);
}

void ItemMainUI::OnItemBoxRender(ItemBox& box, int index) {
  // Cell 4 of page index 2 is entry 4 + 30 = 34.
  const int absolute = index + pageSize * currentPage;
  if (absolute >= std::ssize(itemInfoList)) return;
  const ItemInfo info = itemInfoList[absolute];
  // The absolute index is fixed at render time, so cells must be drawn again after a page turn.
  // The rectangle is measured at the tap, so it fits where the cell is then.
  box.SetBtnClickEvent([this, absolute, &box] { OnItemClick(absolute, box.rtfBG.screenRect()); });
  switch (info.status) {
    case ItemStatus::Exist:
      box.ForceRefresh(info.unitId);
      if (absolute == 0 && !firstExistItemRect) firstExistItemRect = box.btnpBG.screenRect();
      break;
    case ItemStatus::Empty:
      box.ForceRefresh(0);
      break;
    case ItemStatus::Lock:
      box.ForceRefresh(0);
      // Has to follow ForceRefresh, which sets the state to Empty.
      box.SetLock();
      break;
  }
}

void ItemMainUI::OnItemClick(int index, Rect attachRect) {
  // The touch that closed the action popup.
  if (ItemInteractionToastUI::LastCloseFrame == FrameClock::frameCount()) return;
  if (index < 0 || index >= std::ssize(itemInfoList)) return;
  const ItemInfo info = itemInfoList[index];
  switch (info.status) {
    case ItemStatus::Lock: {
      const cfg::ItemPrice price = GlobalDefines::背包格子解锁;
      // The type is copied, so the unlock goes to the bag the question was asked about, whatever
      // tab is selected when the player answers.
      const ItemType type = selectItemType;
      NotifyManager::Instance().Notify("解锁", fmt::format("是否消耗{}元宝解锁一页背包格子？", price.Count), price,
                                       [type] { ItemProtocol::UnlockBagGrid(type); });
      return;
    }
    case ItemStatus::Empty:
      return;
    case ItemStatus::Exist: {
      // The list holds only ids, so the stack is looked up again; one that has gone since the last
      // refresh makes the tap do nothing.
      const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(info.unitId);
      if (stack == nullptr) return;
      // Items with a use get the popup, which itself offers the details; the others go straight to
      // the detail screen.
      if (ItemManager::Instance().itemUseComponent().HasUse(stack->templateId)) {
        UIManager::Instance().Show<ItemInteractionToastUI>(
            {.unitId = info.unitId, .attachUI = attachRect, .onCompleted = [this] { RefreshItemBox(); }});
      } else {
        UIManager::Instance().Show<ItemUI>({stack->templateId});
      }
      return;
    }
  }
}

void ItemMainUI::SelectType(ItemType type) {
  // Tapping the current tab again keeps the page and the subtype.
  if (type == selectItemType) return;
  selectItemType = type;
  selectItemSubType = ItemSubType::None;
  currentPage = 0;
  RefreshContent();
}

// Pages do not wrap around: a step past either end shows a tip and leaves the page alone.
void ItemMainUI::TurnPage(int step) {
  if (step < 0 && currentPage == 0) return ShowTips("已经是第一页");
  if (step > 0 && currentPage >= pageCount() - 1) return ShowTips("已经是最后一页");
  currentPage += step;
  RefreshPage();
}

// There is no tab for the raw goods: that bag opens only when asked for.
std::array<std::pair<ItemType, ButtonPro*>, 3> ItemMainUI::type2Btn() const {
  auto& view = uiView();
  return {{{ItemType::珍品, &view.btnp珍品}, {ItemType::方药, &view.btnp方药}, {ItemType::特殊, &view.btnp特殊}}};
}

// Returns a reference to a constant list that lives as long as the program, so callers need no
// copy.
const std::vector<ItemSubType>& ItemMainUI::subTypeList() const {
  switch (selectItemType) {
    case ItemType::物资:
      return 物资subList;
    case ItemType::方药:
      return 方药subList;
    case ItemType::特殊:
      return 特殊subList;
    default:
      return 珍品subList;
  }
}

void ItemMainUI::RefreshSubType() {
  subTypeBoxContainer->Fill(subTypeList(), [this](ItemMainSubBoxView& box, ItemSubType subType) {
    const bool selected = subType == selectItemSubType;
    box.btnpClick.SetSelected(selected);
    box.btnpClick.SetText(selected ? SubTypeLabel(subType) : "<color=#7e6d52>" + SubTypeLabel(subType));
    // Bound again at every fill, because a box may stand for another subtype after the type
    // changes. The current selection is read at the tap.
    box.btnpClick.OnClick([this, subType] {
      if (subType == selectItemSubType) return;
      selectItemSubType = subType;
      currentPage = 0;
      RefreshContent();
    });
  });
}

void ItemMainUI::RefreshTypes() {
  // The tabs keep the theme's colours, which read on both of their faces.
  for (const auto& [type, button] : type2Btn()) button->SetSelected(type == selectItemType);
}

}  // namespace qelmara
