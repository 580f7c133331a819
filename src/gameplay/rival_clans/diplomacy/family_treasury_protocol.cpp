/*
 * Stocks each rival clan's shelf by weighted draw and trades its items for grace. Shelf and
 * refresh year live in the clan's FamilyNpcInteract, and EnsureRefreshed rerolls the shelf once
 * the year is old enough. TryRedeem refreshes first, then checks grace, shelf and bag room, and
 * only after that takes the slots, hands over the items and charges the grace. A full bag leads to
 * an offer to make room, which uses the hook set through SetOpenInventory.
 */
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/game_reset.h"
#include "base/ordered.h"
#include "config/config_table.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_treasury_pool.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// The function object is allocated once and not freed, so references to it stay valid. The reset
// callback empties it rather than deleting it.
std::function<void(cfg::ItemType)>& OpenInventory() {
  static auto* const open = new std::function<void(cfg::ItemType)>;
  static const ForgetWithGame forget([] { *open = nullptr; });
  return *open;
}

// One item can fill several slots, so the shelf becomes a count for each id: slots 5, 5, 8 give 5
// twice and 8 once. Slots without a positive id are left out.
OrderedMap<int, int> CountShelf(const FamilyNpcInteract& npc) {
  OrderedMap<int, int> counts;
  for (const auto& slot : npc.Proto().treasury_slots()) {
    if (slot.item_id() > 0) ++counts[slot.item_id()];
  }
  return counts;
}

void OfferToMakeRoom(cfg::ItemType bagType) {
  ItemProtocol::OfferBagRoom(bagType, [bagType] {
    // The hook is looked up when the offer is answered, not when it is made; an unset hook does
    // nothing.
    if (const auto& hook = OpenInventory()) hook(bagType);
  });
}

}  // namespace

void FamilyTreasuryProtocol::SetOpenInventory(std::function<void(cfg::ItemType)> open) {
  OpenInventory() = std::move(open);
}

void FamilyTreasuryProtocol::EnsureAllRefreshed() {
  const int year = CurrentTurn();
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) EnsureRefreshed(clan, year);
}

void FamilyTreasuryProtocol::EnsureRefreshed(Family* clan, int year) {
  if (clan == nullptr || clan->Npc() == nullptr) return;
  if (year < 1) year = CurrentTurn();
  if (NeedsRefresh(clan->Npc()->TreasuryRefreshYear(), year)) RerollSlots(clan, year);
}

// Returns the first match in the manager's clan order and rerolls no shelf on the way.
FamilyId FamilyTreasuryProtocol::FindClanHolding(int itemId, int minGrace, bool landNearbyOnly) {
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (clan == nullptr || clan->Npc() == nullptr || clan->grace() < minGrace) continue;
    if (landNearbyOnly && !FamilyClanLandGate::IsLandNearbyToMyFamily(clan->familyId())) continue;
    const auto& slots = clan->Npc()->Proto().treasury_slots();
    if (std::ranges::any_of(slots, [itemId](const auto& slot) { return slot.item_id() == itemId; }))
      return clan->familyId();
  }
  return 0;
}

// A year below 1 means the shelf was never stocked. A shelf stocked in year 5 stays through year
// 14, a difference of 9, and is due in year 15.
bool FamilyTreasuryProtocol::NeedsRefresh(int lastRefreshYear, int currentYear) {
  return lastRefreshYear < 1 || currentYear - lastRefreshYear > RefreshIntervalYears - 1;
}

void FamilyTreasuryProtocol::RerollSlots(Family* clan, int year) {
  if (clan == nullptr || clan->Npc() == nullptr) return;
  FamilyNpcInteract& npc = *clan->Npc();
  npc.Proto().clear_treasury_slots();
  if (const cfg::FamilyLevel* level = clan->GetLevelCfg()) {
    // Each slot is drawn independently, so an item may appear twice. A failed draw adds no slot
    // and the shelf is shorter.
    for (int i = 0; i < level->TreasurySlotCount; ++i) {
      const int id = RollPoolItemId();
      if (id > 0) npc.Proto().add_treasury_slots()->set_item_id(id);
    }
  }
  // Stamped even if the shelf stayed empty, so the next attempt waits for the full interval.
  npc.SetTreasuryRefreshYear(year);
}

// Weights 3, 0 and 2 make a total of 5: rolls 1 to 3 take the first row, 4 and 5 the third. Both
// loops must leave out the same rows, or the running sum would not match the total.
int FamilyTreasuryProtocol::RollPoolItemId() {
  const auto& rows = Table<cfg::TbFamilyTreasuryPool>().DataList();
  if (rows.empty()) return 0;
  int total = 0;
  for (const auto& row : rows) {
    if (row.Id > 0) total += std::max(0, row.Weight);
  }
  if (total <= 0) return 0;
  const int roll = GameRng::Range(1, total);
  int sum = 0;
  for (const auto& row : rows) {
    if (row.Id <= 0 || row.Weight <= 0) continue;
    sum += row.Weight;
    if (sum >= roll) return row.Id;
  }
  return rows.back().Id;
}

int FamilyTreasuryProtocol::GetGraceCost(int itemId) {
  const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(itemId);
  if (row == nullptr || row->Price.Count <= 0) return 0;
  // The division comes first and drops the remainder: a price of 2500 costs 20 grace, and one of
  // 999 costs none.
  return row->Price.Count / 1000 * 10;
}

int FamilyTreasuryProtocol::SumGraceCost(std::span<const int> itemIds) {
  int sum = 0;
  for (const int id : itemIds) sum += GetGraceCost(id);
  return sum;
}

bool FamilyTreasuryProtocol::CanRemoveAllFromShelf(const FamilyNpcInteract& npc, std::span<const int> itemIds) {
  OrderedMap<int, int> counts = CountShelf(npc);
  for (const int id : itemIds) {
    const auto found = counts.find(id);
    if (found == counts.end() || found->second < 1) return false;
    // Each request uses up one copy, so asking for an item twice needs two slots of it.
    --counts[id];
  }
  return true;
}

// All or nothing: the whole request is checked before the first slot goes. The search restarts for
// each id because erasing shifts the slots.
bool FamilyTreasuryProtocol::TryRemoveFromShelf(FamilyNpcInteract& npc, std::span<const int> itemIds) {
  if (!CanRemoveAllFromShelf(npc, itemIds)) return false;
  auto& slots = *npc.Proto().mutable_treasury_slots();
  for (const int id : itemIds) {
    const auto found =
        std::find_if(slots.begin(), slots.end(), [id](const auto& slot) { return slot.item_id() == id; });
    if (found != slots.end()) slots.erase(found);
  }
  return true;
}

bool FamilyTreasuryProtocol::TryRedeem(FamilyId familyId, std::span<const int> itemIds,
                                       std::function<void()> onSuccess) {
  if (itemIds.empty()) return Refuse("请先选择道具");
  Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  if (clan == nullptr || clan->Npc() == nullptr) return Refuse(FamilyEnvoyProtocol::NoClanTip);
  // The refresh can replace the shelf the player chose from; the shelf test below then refuses the
  // stale choice.
  EnsureRefreshed(clan, CurrentTurn());
  const int cost = SumGraceCost(itemIds);
  if (clan->grace() < cost) return Refuse("恩义不足");
  if (!CanRemoveAllFromShelf(*clan->Npc(), itemIds)) return Refuse("内库货架已变化，请重新选择");

  std::vector<cfg::IdCount> entries;
  for (const int id : itemIds) entries.push_back({id, 1});
  // The bags are tested for the whole batch before anything is taken, so a lack of room costs
  // neither shelf items nor grace.
  const ItemAddBatchPreview preview = ItemManager::Instance().PreviewAddBatch(entries);
  if (preview.HasOverflow()) {
    OfferToMakeRoom(preview.GetFirstOverflowBagType().value_or(cfg::ItemType::特殊));
    return false;
  }
  if (!TryRemoveFromShelf(*clan->Npc(), itemIds)) return Refuse("兑换失败");
  for (const int id : itemIds) ItemProtocol::AddItem(id, 1, false);
  if (cost > 0) FamilyProtocol::ModifyGrace(familyId, -cost);
  ShowTips("兑换成功");
  PlayRewardSound();
  if (onSuccess) onSuccess();
  return true;
}

}  // namespace qelmara
