/*
 * Plans a caravan's load and reckons what it earns and risks. Slots are set by hand or filled from
 * the bags, dearest goods first; BuildCargoFromShelf then groups them into a cargo, which
 * TryPickBestMarket prices at one trade area after another. Once there is a trip, its own cargo is
 * what gets priced, described and thinned out by hazards, and the shelf no longer matters to it.
 * The slot list is the only state kept here, and its length follows the posts' capacity, so the
 * methods that fill, set or clear a slot call SyncShelfCapacity before they touch an index.
 */
#include "gameplay/markets/trade/auto_trade_component.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_trade_area.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

constexpr int kCopper = 1;
constexpr int kFullSafety = 10000;
// Held as a 64-bit value so that it can be compared with wide piece counts without a cast.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

std::string CopperTag() { return EmojiHelper::GetEmoji(kCopper); }

}  // namespace

// ---- The posts

int AutoTradeComponent::GetFreightCapacity() {
  int capacity = 0;
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) {
    // The cast picks out the posts that carry this bonus; a post without the interface yields null
    // and adds nothing.
    if (const auto* bonus = dynamic_cast<const IAutoTradeFreightBonus*>(post))
      capacity += bonus->GetFreightCapacityBonus();
  }
  return capacity;
}

int AutoTradeComponent::GetBonusSafetyRateBp() {
  int bonus = 0;
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) {
    if (const auto* safety = dynamic_cast<const IAutoTradeSafetyBonus*>(post)) bonus += safety->GetSafetyRateBpBonus();
  }
  return bonus;
}

int AutoTradeComponent::CalcBaseSafetyRateBp(int cargoPieces) {
  const int pieces = std::max(cargoPieces, 0);
  // With 1 free piece and 500 off for each further one, 3 pieces give 10000 - 500 * 2 = 9000. The
  // result may fall below 0: 25 pieces give -2000.
  if (pieces <= BaseSafetyFreePieces) return kFullSafety;
  // Wide, since a damaged slot can load any number of pieces at departure.
  return SaturateToInt(kFullSafety - std::int64_t{BaseSafetyPenaltyBpPerExtra} * (pieces - BaseSafetyFreePieces));
}

int AutoTradeComponent::GetSafetyRateBp(int cargoPieces) {
  // The clamp comes after the bonus is added, so a negative base must first be made up: -2000 with
  // a bonus of 3000 leaves 1000, not 3000. The sum is wide because the base may already sit at the
  // lowest integer.
  return static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{CalcBaseSafetyRateBp(cargoPieces)} + GetBonusSafetyRateBp(), 0, kFullSafety));
}

// A trip keeps the count it departed with, so pieces lost on the road do not raise its safety.
int AutoTradeComponent::GetSafetyRateBp(const msg::AutoTradeTrip* trip) const {
  return GetSafetyRateBp(trip != nullptr ? trip->depart_cargo_count() : CountFilledShelf());
}

RoleId AutoTradeComponent::GetTradeLeaderRoleId() {
  // The roster is ensured before the assignees are read from it. Of several living leaders the
  // first counts, and 0 means that there is none.
  DomesticStaffProtocol::EnsureRoster(DomesticStaffDefines::PostId_商运领队);
  const RoleList leaders = DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_商运领队);
  return leaders.empty() ? 0 : leaders.front()->id();
}

AutoTradeComponent::TripPhase AutoTradeComponent::GetPhase(const msg::AutoTradeTrip* trip) {
  // The leader matters only while there is no trip: a caravan on the road stays in transit, and
  // then arrives, even if its leader has died. The arrival year itself already counts as arrived.
  if (trip == nullptr) return HasTradeLeader() ? TripPhase::Idle : TripPhase::NoLeader;
  return CurrentTurn() >= trip->arrive_year() ? TripPhase::Arrived : TripPhase::InTransit;
}

// ---- The shelf

int AutoTradeComponent::CountFilledShelf() const {
  return static_cast<int>(std::count_if(shelfSlots_.begin(), shelfSlots_.end(), [](int id) { return id != 0; }));
}

// Brings the slot list to the present capacity, which may have changed since the last call. With
// capacity 2, the slots 5, 0, 7, 0 first lose the last 0 and then the other one, leaving 5, 7.
// Loaded slots are dropped from the end only when no empty one is left.
void AutoTradeComponent::SyncShelfCapacity() {
  const auto capacity = static_cast<std::size_t>(std::max(GetFreightCapacity(), 0));
  while (shelfSlots_.size() > capacity) {
    // Trimming takes empty slots first, so loaded goods stay while there is room.
    const auto empty = std::find(shelfSlots_.rbegin(), shelfSlots_.rend(), 0);
    if (empty != shelfSlots_.rend()) {
      // A reverse iterator's base lies one element past the one it refers to, so it is advanced
      // first; erasing at the plain base would hit the slot behind the empty one, or the end of
      // the list.
      shelfSlots_.erase(std::next(empty).base());
    } else {
      shelfSlots_.pop_back();
    }
  }
  // Only growth is left to do here, and the new slots start empty.
  shelfSlots_.resize(capacity, 0);
}

void AutoTradeComponent::ClearShelf() { std::fill(shelfSlots_.begin(), shelfSlots_.end(), 0); }

int AutoTradeComponent::CountShelfReserved(int templateId) const {
  // 0 marks an empty slot, so without this check the empty slots would be counted as reserved
  // goods.
  if (templateId == 0) return 0;
  return static_cast<int>(std::count(shelfSlots_.begin(), shelfSlots_.end(), templateId));
}

// Does not ask whether the bags hold a free piece of the goods; ReleaseUnheldShelfSlots is what
// lets go of reservations beyond the holdings. An id of 0 empties the slot in place, whereas
// TryClearShelfSlot closes the gap.
bool AutoTradeComponent::TrySetShelfSlot(int index, int templateId) {
  SyncShelfCapacity();
  if (index < 0 || index >= static_cast<int>(shelfSlots_.size())) return false;
  shelfSlots_[index] = templateId;
  return true;
}

bool AutoTradeComponent::TryClearShelfSlot(int index) {
  SyncShelfCapacity();
  if (index < 0 || index >= static_cast<int>(shelfSlots_.size())) return false;
  shelfSlots_.erase(shelfSlots_.begin() + index);
  shelfSlots_.push_back(0);
  return true;
}

// Gathers what can still be put on the shelf, one entry for each template. Stacks of the same
// goods are summed before the reserved pieces are taken off: stacks of 2 and 3 with 4 on the shelf
// leave 1. Taking them off stack by stack would subtract the same reservation twice.
std::vector<AutoTradeComponent::FillCandidate> AutoTradeComponent::BuildFillCandidates() const {
  std::vector<FillCandidate> candidates;
  for (const GoodsStack& stack : ItemManager::Instance().GetGoodsByType(cfg::ItemType::珍品)) {
    if (stack.templateId == 0 || stack.count <= 0) continue;
    auto it = std::find_if(candidates.begin(), candidates.end(),
                           [&stack](const FillCandidate& c) { return c.templateId == stack.templateId; });
    if (it == candidates.end()) {
      candidates.push_back({.templateId = stack.templateId});
      // Appending may move the vector's storage, so the iterator is fetched again before it is
      // used.
      it = std::prev(candidates.end());
    }
    it->remain += stack.count;
  }
  std::vector<FillCandidate> usable;
  for (FillCandidate& candidate : candidates) {
    candidate.remain -= CountShelfReserved(candidate.templateId);
    if (candidate.remain < 1) continue;
    // Pricing walks all the trade areas, so it waits until the goods are known to have a piece
    // left.
    candidate.value = EvalBestUnitSellPrice(candidate.templateId);
    usable.push_back(candidate);
  }
  return usable;
}

// Fills the empty slots greedily by best unit price and returns how many it filled. Slots already
// loaded keep their goods, even cheaper ones. With two empty slots, one piece left at 90 and five
// at 60, the shelf gains one of each.
int AutoTradeComponent::AutoFillShelf() {
  SyncShelfCapacity();
  std::vector<FillCandidate> candidates = BuildFillCandidates();
  if (candidates.empty()) return 0;
  std::stable_sort(candidates.begin(), candidates.end(), [](const FillCandidate& a, const FillCandidate& b) {
    if (a.value != b.value) return a.value > b.value;
    // Equal prices fall back to the lower template id, so the outcome does not hang on the order
    // of the bags.
    return a.templateId < b.templateId;
  });
  std::size_t cursor = 0;
  int filled = 0;
  for (int& slot : shelfSlots_) {
    if (slot != 0) continue;
    while (cursor < candidates.size() && candidates[cursor].remain <= 0) ++cursor;
    // The goods have run out, so the remaining empty slots stay empty.
    if (cursor >= candidates.size()) break;
    slot = candidates[cursor].templateId;
    --candidates[cursor].remain;
    ++filled;
  }
  return filled;
}

// A slot only reserves a piece in the bags: one handed over elsewhere stayed on the shelf, counted in the estimate,
// and the departure then failed for the piece it lacked.
int AutoTradeComponent::ReleaseUnheldShelfSlots() {
  int released = 0;
  // Clearing a slot moves the later ones up, so the walk goes backwards and the moved slots are
  // ones already looked at. The reserved count is taken anew at each slot: with three slots of
  // goods 7 and one piece held, 3 > 1 and 2 > 1 release two, and the first slot stays.
  for (int index = static_cast<int>(shelfSlots_.size()) - 1; index >= 0; --index) {
    const int templateId = shelfSlots_[index];
    if (templateId == 0 || CountShelfReserved(templateId) <= ItemManager::Instance().GetCount(templateId)) continue;
    if (TryClearShelfSlot(index)) ++released;
  }
  return released;
}

// Groups equal goods in the order of their first slot: 5, 0, 7, 5 becomes two of 5 and one of 7.
AutoTradeComponent::Cargo AutoTradeComponent::BuildCargoFromShelf() const {
  Cargo cargo;
  for (const int id : shelfSlots_) {
    if (id == 0) continue;
    auto it = std::find_if(cargo.begin(), cargo.end(), [id](const auto& item) { return item.template_id() == id; });
    if (it == cargo.end()) {
      msg::AutoTradeCargoItem item;
      item.set_template_id(id);
      cargo.push_back(item);
      it = std::prev(cargo.end());
    }
    it->set_count(it->count() + 1);
  }
  return cargo;
}

// ---- Markets

int AutoTradeComponent::EvalUnitSellAtArea(int templateId, int areaId) {
  // A missing goods state leaves both biases at 0, and a missing market counts as unoccupied, so
  // real ids still get a price of at least 1. Only a zero id gives 0.
  if (templateId == 0 || areaId == 0) return 0;
  int seasonBias = 0, shortBias = 0;
  if (const msg::TradeGoodsState* goods = TradeManager::Instance().GetGoodsState(areaId, templateId)) {
    seasonBias = goods->season_bias_bp();
    shortBias = goods->short_bias_bp();
  }
  bool occupied = false;
  if (const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId)) {
    const BuildBasic* market = BuildManager::Instance().GetBuild(static_cast<BuildUnitId>(row->MarketId));
    occupied = market != nullptr && market->IsOccupied();
  }
  const int buy = TradeComponent::CalcDisplayBuyPrice(templateId, seasonBias, shortBias);
  return std::max(1, TradeComponent::CalcSellReceivePrice(buy, TradeComponent::GetSellTaxBp(occupied)));
}

// The best price may come from a different area for each kind of goods, so it ranks goods for the
// shelf but does not add up to what one trip earns.
int AutoTradeComponent::EvalBestUnitSellPrice(int templateId) {
  int best = 0;
  for (const cfg::TradeArea& row : Table<cfg::TbTradeArea>().DataList()) {
    best = std::max(best, EvalUnitSellAtArea(templateId, row.Id));
  }
  return best;
}

AutoTradeComponent::Cargo AutoTradeComponent::CargoOf(const msg::AutoTradeTrip& trip) {
  return {trip.cargo().begin(), trip.cargo().end()};
}

int AutoTradeComponent::CountCargoPieces(const Cargo& cargo) {
  // Wide, since a damaged slot can load any count.
  std::int64_t pieces = 0;
  // A negative count is taken as 0, so it cannot cancel pieces of other goods.
  for (const auto& item : cargo) pieces += std::max(item.count(), 0);
  return SaturateToInt(pieces);
}

int AutoTradeComponent::CalcCargoIncome(const Cargo& cargo, int areaId) {
  if (cargo.empty() || areaId == 0) return 0;
  std::int64_t income = 0;
  for (const auto& item : cargo) {
    if (item.template_id() == 0 || item.count() <= 0) continue;
    income += static_cast<std::int64_t>(item.count()) * EvalUnitSellAtArea(item.template_id(), areaId);
    // The check after each addition keeps the running sum below the integer limit, so the next
    // product of two ints still fits in 64 bits.
    if (income >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return static_cast<int>(income);
}

// Prices the whole cargo at one area at a time, since a caravan sells everything in one place. A
// false answer leaves both outputs at 0, which also happens when no area yields an income above 0.
bool AutoTradeComponent::TryPickBestMarket(const Cargo& cargo, int& areaId, int& income) {
  areaId = 0;
  income = 0;
  if (cargo.empty()) return false;
  for (const cfg::TradeArea& row : Table<cfg::TbTradeArea>().DataList()) {
    const int value = CalcCargoIncome(cargo, row.Id);
    if (value > income) {
      income = value;
      areaId = row.Id;
    }
  }
  return areaId != 0;
}

std::string AutoTradeComponent::GetAreaName(int areaId) {
  const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(areaId);
  return row != nullptr ? row->Name : "未知市场";
}

// ---- Texts

std::string AutoTradeComponent::FormatPreviewText(int areaId, int income) {
  return FormatText("前往{0}，可赚取 {1} {2}", GetAreaName(areaId), income, CopperTag());
}

std::string AutoTradeComponent::FormatTransitText(const msg::AutoTradeTrip* trip) {
  if (trip == nullptr) return {};
  // A trip past its arrival year shows 0 years, not a negative number.
  const int yearsLeft = std::max(0, SaturateToInt(std::int64_t{trip->arrive_year()} - CurrentTurn()));
  // The income is worked out from the prices at the time of the call, so this figure may change
  // from year to year under way.
  const int income = CalcCargoIncome(CargoOf(*trip), trip->target_area_id());
  return FormatText("商队距离到达 {0} 剩余 {1} 年。\n预估收入：{2} {3}", GetAreaName(trip->target_area_id()), yearsLeft,
                    income, CopperTag());
}

std::string AutoTradeComponent::FormatArrivedText(const msg::AutoTradeTrip* trip) {
  if (trip == nullptr) return {};
  // Priced afresh on each call: a market bias or an occupation that has changed since the last one
  // changes the sum shown.
  return FormatText("已成功到达，赚取 {0} {1}", CalcCargoIncome(CargoOf(*trip), trip->target_area_id()), CopperTag());
}

// ---- The road

std::vector<int> AutoTradeComponent::ExpandCargoToSlots(const Cargo& cargo) {
  // Yields one element for each piece, so two of 5 and one of 7 become 5, 5, 7. The result grows
  // with the counts, which is why RemoveRandomCargoPieces works on counts instead.
  std::vector<int> slots;
  for (const auto& item : cargo) {
    if (item.template_id() == 0 || item.count() < 1) continue;
    slots.insert(slots.end(), item.count(), item.template_id());
  }
  return slots;
}

int AutoTradeComponent::RollHazardDropCount() {
  // Of the nine values, 1 to 5 lose one piece, 6 to 8 two and 9 three.
  const int r = GameRng::Range(1, 9);
  if (r <= 5) return 1;
  return r <= 8 ? 2 : 3;
}

// Takes pieces out at random, each remaining piece being as likely as the next, and returns how
// many went, which is less than asked when the cargo is smaller. The trip's count at departure is
// left alone.
int AutoTradeComponent::RemoveRandomCargoPieces(msg::AutoTradeTrip* trip, int want) {
  if (trip == nullptr || want <= 0) return 0;
  // The pieces in a row, as the kinds stand in the cargo; counted rather than laid out one by one, since a damaged
  // slot can load any count.
  std::vector<std::pair<int, int>> kinds;
  std::int64_t left = 0;
  for (const auto& item : trip->cargo()) {
    if (item.template_id() == 0 || item.count() < 1) continue;
    kinds.emplace_back(item.template_id(), item.count());
    left += item.count();
  }
  // Returns before the cargo is rewritten, so a cargo without usable pieces stays as it was.
  if (left == 0) return 0;
  want = static_cast<int>(std::min<std::int64_t>(want, left));
  for (int i = 0; i < want; ++i, --left) {
    auto index =
        static_cast<std::int64_t>(GameRng::Range(0, static_cast<int>(std::min<std::int64_t>(left, kIntMax)) - 1));
    auto kind = kinds.begin();
    // Finds the kind in which the drawn piece lies. With two of 5 and three of 7, index 3 passes
    // the first kind, becomes 1 and takes one of 7. A kind already at 0 is stepped over, and the
    // index stays below the sum of the counts, so the walk ends within the list.
    for (; index >= kind->second; ++kind) index -= kind->second;
    --kind->second;
  }
  // Rebuilds the cargo from what is left: used-up kinds vanish, and entries of the same goods are
  // merged with a saturating sum, since two large counts together may pass the integer limit.
  trip->clear_cargo();
  for (const auto& [templateId, count] : kinds) {
    if (count < 1) continue;
    auto& cargo = *trip->mutable_cargo();
    const auto it = std::find_if(cargo.begin(), cargo.end(),
                                 [id = templateId](const auto& item) { return item.template_id() == id; });
    msg::AutoTradeCargoItem* target = it != cargo.end() ? &*it : trip->add_cargo();
    target->set_template_id(templateId);
    target->set_count(SaturatingAdd(target->count(), count));
  }
  return want;
}

}  // namespace qelmara
