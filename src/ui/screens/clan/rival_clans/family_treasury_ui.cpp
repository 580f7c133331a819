/*
 * Shows a rival clan's treasury shelf and lets the player gather picks and redeem them for that
 * clan's grace. OnShow finds the clan from the screen's parameter, has its treasury refreshed and
 * copies the shelf into availableItemIds_; the two scroll lists read that vector and
 * selectedItemIds_ whenever they draw. A tap changes only the picks and then calls RefreshContent.
 * selectedItemIds_ and pickedFrom_ run in parallel, so a change to one must be made to the other
 * at the same position. A finished redemption drops the picks, reads the shelf again and refreshes
 * the clan's main screen.
 */
#include "ui/screens/clan/rival_clans/family_treasury_ui.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/tables/tb_item.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "messages/family.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/atlas/quality_badge.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/family_treasury_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyTreasuryUI);

namespace {

// Looked up afresh by id on each use instead of keeping a pointer. The Npc() check matters because
// the shelf is read straight through clan.Npc().
Family* LiveClan(FamilyId familyId) {
  Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  return clan != nullptr && clan->Npc() != nullptr ? clan : nullptr;
}

}  // namespace

// The id breaks ties, so the row order does not depend on the slot order: if item 7 costs 5 and
// items 9 and 4 both cost 20, the rows are 7, 4, 9.
void FamilyTreasuryUI::SortAvailableByGraceCost(std::vector<int>& itemIds) {
  std::ranges::stable_sort(itemIds, [](int a, int b) {
    const int costA = FamilyTreasuryProtocol::GetGraceCost(a);
    const int costB = FamilyTreasuryProtocol::GetGraceCost(b);
    if (costA != costB) return costA < costB;
    return a < b;
  });
}

void FamilyTreasuryUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp兑换.OnClick([this] { OnRedeemClick(); });
  view.sv可兑换道具.Bind(
      [this](FamilyTreasuryBuyBoxView& box, int index) {
        if (index < 0 || index >= static_cast<int>(availableItemIds_.size())) return;
        RenderItemBox(box, availableItemIds_[index]);
        // A picked item keeps its row, faded, and the row's button puts it back: a row that left the list would slide
        // the next item under the finger.
        const bool picked = IsPicked(index);
        box.btnp道具.SetAlpha(picked ? 0.45f : 1.0f);
        box.textp道具名称.SetAlpha(picked ? 0.45f : 1.0f);
        box.btnp兑换.Set("text", std::string(picked ? "退回" : "选取"));
        box.btnp兑换.Set("tone", std::string(picked ? "paper" : "green"));
        box.btnp兑换.OnClick([this, index] { OnSelectClick(index); });
      },
      [this] { return static_cast<int>(availableItemIds_.size()); });
  view.sv已选道具.Bind(
      [this](FamilyTreasuryReturnBoxView& box, int index) {
        if (index < 0 || index >= static_cast<int>(selectedItemIds_.size())) return;
        RenderItemBox(box, selectedItemIds_[index]);
        box.btnp退回.OnClick([this, index] { OnReturnClick(index); });
      },
      [this] { return static_cast<int>(selectedItemIds_.size()); });
}

void FamilyTreasuryUI::OnShow() {
  const auto* param = uiParam();
  Family* clan = param != nullptr ? LiveClan(static_cast<FamilyId>(param->familyId)) : nullptr;
  if (clan == nullptr) return Close();
  familyId_ = clan->familyId();
  // Must come before the shelf is copied, or the rows would show the slots as they were before the
  // refresh.
  FamilyTreasuryProtocol::EnsureRefreshed(clan, 0);
  selectedItemIds_.clear();
  pickedFrom_.clear();
  RebuildAvailableFromShelf(*clan);
  RefreshContent();
}

void FamilyTreasuryUI::RebuildAvailableFromShelf(const Family& clan) {
  availableItemIds_.clear();
  for (const auto& slot : clan.Npc()->Proto().treasury_slots()) {
    // Slots with an id below 1 get no row, while a repeated id keeps one row per slot: ids 5, 0, 5
    // give two rows of item 5.
    if (slot.item_id() >= 1) availableItemIds_.push_back(slot.item_id());
  }
  SortAvailableByGraceCost(availableItemIds_);
}

void FamilyTreasuryUI::RefreshContent() {
  const Family* clan = LiveClan(familyId_);
  if (clan == nullptr) return Close();
  auto& view = uiView();
  // Picks do not lower this figure; what they cost together stands in the next label.
  view.textp目前恩义.SetText(fmt::format("恩义： {}", clan->grace()));
  view.textp合计消耗恩义.SetText(FamilyTreasuryProtocol::SumGraceCost(selectedItemIds_));
  view.sv可兑换道具.ForceUpdate();
  view.sv已选道具.ForceUpdate();
  view.go可兑换空.SetActive(availableItemIds_.empty());
  view.go已选空.SetActive(selectedItemIds_.empty());
}

template <typename Box>
void FamilyTreasuryUI::RenderItemBox(Box& box, int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  // An id without a config row still gets a box, with no picture, an empty name and
  // frame_quality_0. Both outcomes are written so that a box drawn earlier for another item keeps
  // nothing of it.
  box.img道具.SetActive(item != nullptr);
  if (item != nullptr) box.img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(itemId));
  box.img品框.SetSprite(fmt::format("frame_quality_{}", item != nullptr ? item->Quality : 0));
  box.textp道具名称.SetText(item != nullptr ? item->Name : std::string());
  box.textp道具价格.SetText(FamilyTreasuryProtocol::GetGraceCost(itemId));
  const char* badge = item != nullptr ? QualityBadgeName(item->Quality) : nullptr;
  const engine::Sprite sprite = badge != nullptr ? uiView().atlasBinder().GetSprite(badge) : engine::Sprite{};
  box.img品质.SetActive(static_cast<bool>(sprite));
  if (sprite) box.img品质.SetSprite(sprite);
  box.btnp道具.OnClick([itemId] { UIManager::Instance().Show<ItemUI>({.itemId = itemId}); });
}

// Asks by shelf row, not by item id, so that picking one of two equal items fades only that one.
bool FamilyTreasuryUI::IsPicked(int index) const { return std::ranges::find(pickedFrom_, index) != pickedFrom_.end(); }

void FamilyTreasuryUI::OnSelectClick(int index) {
  if (index < 0 || index >= static_cast<int>(availableItemIds_.size())) return;
  // A second tap turns the shelf row into its position among the picks: after tapping rows 2 and
  // 0, pickedFrom_ is {2, 0}, so tapping row 2 again returns pick 0 and leaves {0}.
  if (const auto at = std::ranges::find(pickedFrom_, index); at != pickedFrom_.end()) {
    return OnReturnClick(static_cast<int>(at - pickedFrom_.begin()));
  }
  selectedItemIds_.push_back(availableItemIds_[index]);
  pickedFrom_.push_back(index);
  RefreshContent();
}

void FamilyTreasuryUI::OnReturnClick(int index) {
  if (index < 0 || index >= static_cast<int>(selectedItemIds_.size())) return;
  selectedItemIds_.erase(selectedItemIds_.begin() + index);
  pickedFrom_.erase(pickedFrom_.begin() + index);
  RefreshContent();
}

void FamilyTreasuryUI::OnRedeemClick() {
  // The picks stay as they are until OnRedeemed runs.
  FamilyTreasuryProtocol::TryRedeem(familyId_, selectedItemIds_, [this] { OnRedeemed(); });
}

void FamilyTreasuryUI::OnRedeemed() {
  const Family* clan = LiveClan(familyId_);
  if (clan == nullptr) return Close();
  // The old row numbers mean nothing once the shelf is rebuilt, so the picks go first.
  selectedItemIds_.clear();
  pickedFrom_.clear();
  RebuildAvailableFromShelf(*clan);
  RefreshContent();
  if (auto* main = UIManager::Instance().GetUI<FamilyMainUI>()) main->RefreshDisplay();
}

}  // namespace qelmara
