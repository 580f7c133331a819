/*
 * Splits a year's raw goods by drawing on one shared stock map. Finished resource buildings fill
 * it, the player's household draws first, the workshops follow in list order, and what is left
 * becomes the remaining raw goods. Each draw lowers the stock, so the order of the steps decides
 * who goes short.
 */
#include "gameplay/buildings/production/family_production_collector.h"

#include <algorithm>
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family.h"

namespace qelmara {

namespace {

ItemCounts CollectRawStock(const Family& family) {
  ItemCounts stock;
  for (const BuildResource* resource : family.GetResourceBuildList()) {
    if (!resource->IsConstructionComplete() || resource->gainItemId() < 1) continue;
    const int output = resource->GetEffectiveOutputPerYear();
    if (output > 0) stock[resource->gainItemId()] += output;
  }
  return stock;
}

// Answers with the units taken.
int TakeUpTo(ItemCounts& stock, int itemId, int wanted) {
  // Testing with contains first keeps the subscripts below from inserting an empty entry for a
  // good that the estate does not yield.
  if (wanted < 1 || !stock.contains(itemId)) return 0;
  const int taken = std::min(stock[itemId], wanted);
  stock[itemId] -= taken;
  return taken;
}

void AddIfAny(ItemCounts& counts, int itemId, int count) {
  if (count > 0) counts[itemId] += count;
}

}  // namespace

FamilyProduction FamilyProductionCollector::Collect(const Family* family) {
  FamilyProduction result;
  if (family == nullptr || !family->HasEstate()) return result;

  ItemCounts stock = CollectRawStock(*family);
  if (family->IsPlayer()) {
    result.householdDemand = CalendarHouseholdManager::Instance().GetPlayerTotalHouseholdDemand(family);
    for (const auto& [itemId, need] : *result.householdDemand) {
      AddIfAny(result.produced, itemId, TakeUpTo(stock, itemId, need));
    }
  }
  for (const BuildProcess* workshop : family->GetProcessBuildList()) {
    if (!workshop->IsConstructionComplete() || workshop->gainItemId() < 1) continue;
    // One raw unit makes one product. With 10 raw, a household need of 4 and workshops of capacity
    // 5 and 3, the household takes 4, the first workshop 5 and the second only 1.
    const int amount = TakeUpTo(stock, workshop->consumeItemId(), workshop->GetEffectiveCapacityPerYear());
    AddIfAny(result.produced, workshop->gainItemId(), amount);
    // Written even when the amount is 0, so a finished workshop without input still has an entry
    // here, though none in the produced goods.
    result.madeByWorkshop[workshop->unitId()] = amount;
  }
  for (const auto& [itemId, count] : stock) AddIfAny(result.remainingRaw, itemId, count);
  return result;
}

int FamilyProductionCollector::CalcRawAvailableForProcess(int rawTotal, int householdNeed) {
  // Each input is clamped before the subtraction, so a need of -3 against 10 raw leaves 10 and not
  // 13.
  return std::max(std::max(rawTotal, 0) - std::max(householdNeed, 0), 0);
}

int FamilyProductionCollector::CalcProcessAmountAfterHousehold(int rawTotal, int capacityTotal, int householdNeed) {
  // With 10 raw, a need of 4 and capacity 8 this gives 6; with capacity 5 it gives 5.
  return std::min(CalcRawAvailableForProcess(rawTotal, householdNeed), std::max(capacityTotal, 0));
}

int FamilyProductionCollector::GetHouseholdNeedRaw(const Family* family, int rawItemId) {
  if (family == nullptr || !family->IsPlayer() || rawItemId < 1) return 0;
  const ItemCounts demand = CalendarHouseholdManager::Instance().GetPlayerTotalHouseholdDemand(family);
  const auto found = demand.find(rawItemId);
  return found != demand.end() ? std::max(found->second, 0) : 0;
}

}  // namespace qelmara
