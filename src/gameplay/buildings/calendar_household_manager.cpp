#include "gameplay/buildings/calendar_household_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

ItemCounts CalendarHouseholdManager::GetPlayerTotalHouseholdDemand(const Family*) const {
  Unbuilt("household demand");
  return {};
}

}  // namespace qelmara
