/*
 * Answers the household demand query from the family's own demand, with an empty map for a null
 * family.
 */
#include "gameplay/buildings/calendar_household_manager.h"

#include "base/unbuilt.h"
#include "gameplay/families/family.h"

namespace qelmara {

ItemCounts CalendarHouseholdManager::GetPlayerTotalHouseholdDemand(const Family* family) const {
  Unbuilt("festival demand");
  return family != nullptr ? family->GetHouseholdDemand() : ItemCounts{};
}

}  // namespace qelmara
