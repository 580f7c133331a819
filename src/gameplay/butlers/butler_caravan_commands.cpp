/*
 * Runs the caravan from shelf to payout. While no trip is under way, goods are only reserved in
 * shelf slots and stay in the bag. Departure turns the shelf into cargo, takes it out of the bag
 * and stores a trip. Each year end on the road may cost some cargo, and a claim pays for what is
 * left and erases the trip. The trip's phase decides which of these steps is allowed.
 */
#include <fmt/format.h>

#include <algorithm>

#include "config/tables/tb_item.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/roles/role_basic.h"

// The butler's trade caravan: loading the shelf, setting out, the years on the road and the claim.
namespace qelmara {
namespace {

using Phase = AutoTradeComponent::TripPhase;

ButlerManager& Office() { return ButlerManager::Instance(); }
AutoTradeComponent& Caravan() { return Office().autoTrade(); }
Phase CurrentPhase() { return AutoTradeComponent::GetPhase(Office().autoTradeTripOrNull()); }

// Safety rates are in basis points, so a rate of this size leaves no risk at all.
constexpr int kFullSafety = 10000;

}  // namespace

namespace {

struct ShelvedOrderGoods {
  int itemId = 0;
  std::string orderName;
};

// Each good on the shelf that an open order asks for and that the bag would no longer hold enough of once the caravan
// set out, with the first order that asks for it.
std::vector<ShelvedOrderGoods> CollectOrderGoodsOnTheShelf() {
  std::vector<ShelvedOrderGoods> found;
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return found;
  for (const msg::IndustryOrderActive& order : *orders) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr) continue;
    for (const auto& [itemId, count] : row->Requirements) {
      const int onShelf = Caravan().CountShelfReserved(itemId);
      // A good already found is skipped, so it is listed once, however many orders ask for it.
      if (onShelf < 1 || std::ranges::any_of(found, [&](const auto& goods) { return goods.itemId == itemId; })) {
        continue;
      }
      // What counts is the stock left after departure. With 5 held and 2 on the shelf, 3 remain:
      // an order for 3 is still covered, while an order for 4 puts the good on the list.
      if (ItemManager::Instance().GetCount(itemId) - onShelf >= count) continue;
      // Goods without an item row are left out here, because the callers read the row's name
      // without testing for null.
      if (Table<cfg::TbItem>().GetOrDefault(itemId) == nullptr) continue;
      found.push_back({itemId, row->Name});
    }
  }
  return found;
}

}  // namespace

std::string ButlerProtocol::OrderGoodsOnTheShelf() {
  std::string text;
  for (const ShelvedOrderGoods& goods : CollectOrderGoodsOnTheShelf()) {
    text += fmt::format("{}{}（{}）", text.empty() ? "" : "、", Table<cfg::TbItem>().Get(goods.itemId)->Name,
                        goods.orderName);
  }
  return text;
}

std::vector<int> ButlerProtocol::OrderGoodIdsOnTheShelf() {
  std::vector<int> ids;
  for (const ShelvedOrderGoods& goods : CollectOrderGoodsOnTheShelf()) ids.push_back(goods.itemId);
  return ids;
}

int ButlerProtocol::FreeShelfPlaces() {
  AutoTradeComponent& caravan = Caravan();
  // The shelf is matched to the present capacity before its filled slots are counted.
  caravan.SyncShelfCapacity();
  return AutoTradeComponent::GetFreightCapacity() - caravan.CountFilledShelf();
}

Refusal ButlerProtocol::FillShelfRefusal() {
  if (FreeShelfPlaces() < 1) return "货架已满";
  return std::nullopt;
}

bool ButlerProtocol::TryFillShelfSlot(int slotIndex, int templateId) {
  if (templateId == 0 || CurrentPhase() != Phase::Idle) return false;
  AutoTradeComponent& caravan = Caravan();
  caravan.SyncShelfCapacity();
  const int owned = ItemManager::Instance().GetCount(templateId);
  int reserved = caravan.CountShelfReserved(templateId);
  const auto& slots = caravan.ShelfSlots();
  // A piece already in this slot must not block putting the same good back. With 3 owned and 3
  // reserved, one of them here, the reserve drops to 2 and the test below passes.
  if (slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) && slots[slotIndex] == templateId) --reserved;
  if (owned - reserved <= 0 || !caravan.TrySetShelfSlot(slotIndex, templateId)) return false;
  PublishAutoTradeChanged();
  return true;
}

bool ButlerProtocol::TryClearShelfSlot(int slotIndex) {
  if (CurrentPhase() != Phase::Idle || !Caravan().TryClearShelfSlot(slotIndex)) return false;
  PublishAutoTradeChanged();
  return true;
}

int ButlerProtocol::AutoFillShelf() {
  // Outside the idle phase the count is 0, so the player gets the same tip as when there is
  // nothing to load.
  const int placed = CurrentPhase() == Phase::Idle ? Caravan().AutoFillShelf() : 0;
  if (placed < 1) {
    Refuse("没有可填充的货物");
    return 0;
  }
  PublishAutoTradeChanged();
  // The filling takes the best-selling goods, which are often those just gathered for an order: say so before they
  // leave with the caravan. A grown clan's filling took eleven such goods, and a tip naming them all covered the
  // caravan's leader row; the marks on the shelf name the rest.
  constexpr std::size_t kNamedInTip = 2;
  const std::vector<ShelvedOrderGoods> wanted = CollectOrderGoodsOnTheShelf();
  if (!wanted.empty()) {
    std::string named;
    for (std::size_t i = 0; i < std::min(wanted.size(), kNamedInTip); ++i) {
      named += fmt::format("{}{}（{}）", named.empty() ? "" : "、", Table<cfg::TbItem>().Get(wanted[i].itemId)->Name,
                           wanted[i].orderName);
    }
    // The number is the total, not the remainder: with 11 goods found, two are named and the
    // suffix says 11.
    if (wanted.size() > kNamedInTip) named += fmt::format("等{}种", wanted.size());
    NotifyManager::Instance().ShowTips(fmt::format("订单要用{}，标「订」者可取下", named));
  }
  return placed;
}

Refusal ButlerProtocol::DepartAutoTradeRefusal() {
  AutoTradeComponent& caravan = Caravan();
  caravan.SyncShelfCapacity();
  // Asking for the refusal also tidies the shelf: slots without goods behind them are released
  // first, so the emptiness test below sees the shelf as it would depart. This happens only while
  // idle.
  if (CurrentPhase() == Phase::Idle && caravan.ReleaseUnheldShelfSlots() > 0) PublishAutoTradeChanged();
  if (caravan.CountFilledShelf() == 0) return "请先填充货物";
  return std::nullopt;
}

bool ButlerProtocol::TryDepartAutoTrade() {
  if (CurrentPhase() != Phase::Idle) return false;
  if (const Refusal refusal = DepartAutoTradeRefusal()) return Refuse(*refusal);
  AutoTradeComponent& caravan = Caravan();
  // The cargo is built after the refusal test, since that test may resize the shelf or release
  // slots.
  const AutoTradeComponent::Cargo cargo = caravan.BuildCargoFromShelf();
  int areaId = 0, income = 0;
  if (!AutoTradeComponent::TryPickBestMarket(cargo, areaId, income)) return Refuse("没有可前往的市场");
  ItemManager& items = ItemManager::Instance();
  // Every entry is checked before the first removal, so a shortage found here leaves the bag
  // untouched.
  for (const auto& item : cargo) {
    if (items.GetCount(item.template_id()) < item.count()) return Refuse("背包货物不足");
  }
  for (const auto& item : cargo) {
    if (!items.TryRemoveItem(item.template_id(), item.count())) return Refuse("扣除货物失败");
  }
  msg::AutoTradeTrip trip;
  trip.set_target_area_id(areaId);
  trip.set_depart_year(CurrentTurn());
  trip.set_arrive_year(CurrentTurn() + AutoTradeComponent::TravelYears);
  trip.set_pending_copper(0);
  // The number of pieces at departure is kept apart, because the cargo itself may shrink on the
  // road.
  trip.set_depart_cargo_count(AutoTradeComponent::CountCargoPieces(cargo));
  for (const auto& item : cargo) *trip.add_cargo() = item;
  Office().SetAutoTradeTripForProtocol(std::move(trip));
  // The goods have left the bag, so their reservations must go too, or they would count against
  // stock that is no longer there.
  caravan.ClearShelf();
  PublishAutoTradeChanged();
  return true;
}

bool ButlerProtocol::TryClaimAutoTradeIncome(int& income) {
  // Zeroed first, so a refused claim reports no income.
  income = 0;
  if (CurrentPhase() != Phase::Arrived) return false;
  // This refers to the stored trip, so everything needed from it must be read before the trip is
  // erased below.
  const msg::AutoTradeTrip& trip = *Office().autoTradeTrip();
  // The pay is worked out from the cargo still aboard, so pieces lost on the road earn nothing.
  income = AutoTradeComponent::CalcCargoIncome(AutoTradeComponent::CargoOf(trip), trip.target_area_id());
  // A cargo worth nothing adds no item, yet the trip still ends and the claim succeeds.
  if (income > 0) ItemProtocol::AddItem(1, income);
  Office().SetAutoTradeTripForProtocol(std::nullopt);
  PublishAutoTradeChanged();
  return true;
}

void ButlerProtocol::SettleAutoTradeTransitYearEnd() {
  if (CurrentPhase() != Phase::InTransit) return;
  msg::AutoTradeTrip* trip = &*Office().GetAutoTradeTripForProtocol();
  // Held as its own string, because the trip may be erased before the news is written.
  const std::string areaName = AutoTradeComponent::GetAreaName(trip->target_area_id());
  const int pieces = AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*trip));
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  if (pieces > capacity) {
    // An overloaded caravan sheds what it cannot carry, and braves no other danger that year.
    const int lost = AutoTradeComponent::RemoveRandomCargoPieces(trip, pieces - capacity);
    if (lost > 0) news.TryAddAutoTradeOverloadBrief(areaName, lost);
  } else {
    // With a safety rate of 9200 the risk is 800, and a draw from 1 to 10000 brings a loss when it
    // is 800 or less, an 8% chance. A rate at or above full safety skips the draw.
    const int risk = kFullSafety - Caravan().GetSafetyRateBp(trip);
    if (risk > 0 && GameRng::Range(1, kFullSafety) <= risk) {
      const int want = AutoTradeComponent::RollHazardDropCount();
      const int lost = AutoTradeComponent::RemoveRandomCargoPieces(trip, want);
      if (lost > 0) news.TryAddAutoTradeHazardBrief(areaName, lost);
    }
  }
  // Emptiness is tested before arrival, so a caravan that loses its last piece in its final year
  // is reported as failed, not as arrived. The trip pointer must not be used once the trip is
  // erased here.
  if (AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*trip)) == 0) {
    Office().SetAutoTradeTripForProtocol(std::nullopt);
    Caravan().ClearShelf();
    news.TryAddAutoTradeFailBrief(areaName);
  } else if (trip->arrive_year() <= CurrentTurn() + 1) {
    // It arrives with the new year; its pay waits on the household page.
    news.TryAddAutoTradeArrivedBrief(areaName);
  }
  PublishAutoTradeChanged();
}

// Returns a warning when moving this person to another post would cost the travelling caravan more
// cargo, and an empty string otherwise. Nothing is changed by asking.
std::string ButlerProtocol::CaravanLossOnMove(const RoleBasic& role, int targetPostId) {
  if (CurrentPhase() != Phase::InTransit) return {};
  const int heldPostId = role.internalPostId();
  if (heldPostId == targetPostId) return {};
  const auto carries = [](int postId) {
    return postId == DomesticStaffDefines::PostId_商运领队 || postId == DomesticStaffDefines::PostId_车夫;
  };
  // Only someone leaving a carrying post can lower the capacity, so others need no warning.
  if (!carries(heldPostId)) return {};
  const msg::AutoTradeTrip& trip = *Office().autoTradeTripOrNull();
  const int pieces = AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(trip));
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  int after = capacity - DomesticStaffHelper::GetRoleContribute(&role, heldPostId);
  // A move between the two carrying posts trades one contribution for the other, so only the
  // difference counts.
  if (carries(targetPostId)) after += DomesticStaffHelper::GetRoleContribute(&role, targetPostId);
  // Counts only the loss the move adds. With 30 pieces, a capacity of 25 and 18 after the move, 12
  // would be shed in place of 5, so the warning says 7. The same sum gives 0 or less when capacity
  // stays sufficient or grows.
  const int lost = std::max(pieces - after, 0) - std::max(pieces - capacity, 0);
  if (lost <= 0) return {};
  return fmt::format(
      "商队正在往{}途中，载货{}件。{}离任后货运量只剩{}，年末将损毁货物{}件；可先另派商运领队或车夫补上。",
      AutoTradeComponent::GetAreaName(trip.target_area_id()), pieces, role.fullName(), std::max(after, 0), lost);
}

}  // namespace qelmara
