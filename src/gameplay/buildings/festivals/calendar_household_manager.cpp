/*
 * Draws one festival per turn, holds it in a saved year state and adds its demand to the
 * household's. Game start and turn start both lead to the draw, which wipes the previous year's
 * state. Until the player acknowledges the festival its demand is only computed for previews;
 * acknowledging writes the amounts into the state, and from then on they are read back from there.
 * Changes to the state by a draw or an acknowledgement are announced by events after the state is
 * complete.
 */
#include "gameplay/buildings/festivals/calendar_household_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "config/tables/tb_tb_calendar_festival.h"
#include "core/event_manager.h"
#include "core/random/pick_weighted.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "messages/estate/calendar_household.h"
#include "messages/save/main.h"

namespace qelmara {

namespace {

struct CalendarHouseholdDictExt {
  // The pairs of a demand map by ascending item id, so that a saved list does not depend on the table's order.
  static std::vector<std::pair<int, int>> OrderByKey(const ItemCounts& counts) {
    std::vector<std::pair<int, int>> pairs(counts.begin(), counts.end());
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return pairs;
  }
};

// Sums entries of the same item. An entry with an id or count below 1 is skipped, so it can
// neither lower a total nor add an empty key.
template <typename Entries>
void MergeItemSimpleList(ItemCounts& counts, const Entries& entries) {
  for (const auto& entry : entries) {
    if (entry.template_id() >= 1 && entry.count() >= 1) counts[entry.template_id()] += entry.count();
  }
}

void MergeCounts(ItemCounts& counts, const ItemCounts& added) {
  for (const auto& [itemId, count] : added) {
    if (count >= 1) counts[itemId] += count;
  }
}

}  // namespace

CalendarHouseholdManager::CalendarHouseholdManager() : yearState_(std::make_unique<msg::CalendarYearState>()) {}

CalendarHouseholdManager::~CalendarHouseholdManager() = default;

// Data without the module resets the state to a blank one, so that nothing from a game played
// earlier stays in the singleton.
void CalendarHouseholdManager::Load(msg::GameMainData& data) {
  *yearState_ =
      data.has_calendar_household_module() ? data.calendar_household_module().year_state() : msg::CalendarYearState{};
}

void CalendarHouseholdManager::Save(msg::GameMainData& data) {
  *data.mutable_calendar_household_module()->mutable_year_state() = *yearState_;
}

void CalendarHouseholdManager::TryDrawForCurrentTurn() {
  const int turn = CurrentTurn();
  // A festival already drawn for this turn is kept, so loading a save does not roll again or lose
  // the acknowledgement. A turn whose draw gave 0 is not held back here and rolls again on the
  // next call.
  if (yearState_->turn_index() == turn && yearState_->festival_id() >= 1) return;
  const int festivalId = RollFestivalId(turn);
  // Clearing also drops last year's acknowledged flag and demand list, which would otherwise count
  // for the new festival.
  yearState_->Clear();
  yearState_->set_turn_index(turn);
  yearState_->set_festival_id(festivalId);
  PublishChanged();
}

int CalendarHouseholdManager::RollFestivalId(int turn) {
  std::vector<const cfg::CalendarFestival*> candidates;
  for (const cfg::CalendarFestival& row : Table<cfg::TbTbCalendarFestival>().DataList()) {
    // Both turn bounds are inclusive, and a MaxTurn of 0 or less means no upper bound: MinTurn 5
    // with MaxTurn 0 fits turn 5 and every later one.
    if (row.Weight <= 0 || row.MinTurn > turn || (row.MaxTurn > 0 && row.MaxTurn < turn)) continue;
    candidates.push_back(&row);
  }
  const auto* picked = PickWeighted(candidates, [](const cfg::CalendarFestival* row) { return row->Weight; });
  return picked != nullptr ? (*picked)->Id : 0;
}

int CalendarHouseholdManager::CurrentFestivalId() const { return yearState_->festival_id(); }

bool CalendarHouseholdManager::HasPendingAcknowledge() const {
  return CurrentFestivalId() > 0 && !yearState_->acknowledged();
}

bool CalendarHouseholdManager::HasAcknowledgedExtraDemand() const {
  return CurrentFestivalId() > 0 && yearState_->acknowledged();
}

const cfg::CalendarFestival* CalendarHouseholdManager::GetCurrentFestivalConfig() const {
  return CurrentFestivalId() > 0 ? Table<cfg::TbTbCalendarFestival>().GetOrDefault(CurrentFestivalId()) : nullptr;
}

// Empty without a festival. An acknowledged one gives its stored amounts whatever the flag says; a
// pending one gives amounts only for a preview, worked out from the present number of members.
ItemCounts CalendarHouseholdManager::GetExtraDemandMap(bool preview) const {
  ItemCounts demand;
  if (CurrentFestivalId() <= 0) return demand;
  if (yearState_->acknowledged()) {
    MergeItemSimpleList(demand, yearState_->extra_demands());
  } else if (preview) {
    demand = ComputeExtraDemandMap(GetCurrentFestivalConfig(), GetMemberCount());
  }
  return demand;
}

// Only the first share depends on the family passed in. The festival, training and shrine shares
// are added even for a null family, and the last two do not wait for an acknowledgement.
ItemCounts CalendarHouseholdManager::GetPlayerTotalHouseholdDemand(const Family* family) const {
  ItemCounts demand = family != nullptr ? family->GetHouseholdDemand() : ItemCounts{};
  if (HasAcknowledgedExtraDemand()) MergeItemSimpleList(demand, yearState_->extra_demands());
  MergeCounts(demand,
              FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(ButlerManager::Instance().focusTrainEntries()));
  MergeCounts(demand, FamilyEnshrineProtocol::CollectYearlyOfferHouseholdDemand());
  return demand;
}

// Fails without touching the state when nothing is pending or the festival's row is missing. With
// no living members the stored list is empty, yet the festival still becomes acknowledged.
bool CalendarHouseholdManager::TryAcknowledge() {
  if (!HasPendingAcknowledge()) return false;
  const cfg::CalendarFestival* festival = GetCurrentFestivalConfig();
  if (festival == nullptr) return false;

  yearState_->clear_extra_demands();
  for (const auto& [itemId, count] :
       CalendarHouseholdDictExt::OrderByKey(ComputeExtraDemandMap(festival, GetMemberCount()))) {
    if (count < 1) continue;
    msg::ItemSimpleInfo& entry = *yearState_->add_extra_demands();
    entry.set_template_id(itemId);
    entry.set_count(count);
  }
  yearState_->set_acknowledged(true);
  PublishChanged();
  return true;
}

int CalendarHouseholdManager::GetMemberCount() {
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr ? player->GetAliveRoleCount() : 0;
}

// Each amount is members times TypeCoef percent of the base, rounded up: 7 members, a coefficient
// of 50 and a base of 3 make 1050, then 10.5, so 11 units. Rounding up means that a small positive
// share still asks for one unit.
ItemCounts CalendarHouseholdManager::ComputeExtraDemandMap(const cfg::CalendarFestival* festival, int memberCount) {
  ItemCounts demand;
  if (festival == nullptr || memberCount <= 0 || festival->TypeCoef <= 0) return demand;
  for (const auto& [itemId, base] : festival->BaseItems) {
    if (itemId < 1 || base < 1) continue;
    const int scaled = memberCount * festival->TypeCoef * base;
    const int count = static_cast<int>(std::ceil(static_cast<float>(scaled) / 100.0f));
    if (count >= 1) demand[itemId] = count;
  }
  return demand;
}

void CalendarHouseholdManager::PublishChanged() const {
  Publish(CalendarHouseholdChangedEvent{});
  Publish(AffairRedDotChangedEvent{});
}

}  // namespace qelmara
