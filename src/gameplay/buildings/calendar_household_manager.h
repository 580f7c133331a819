#pragma once

#include "core/singleton.h"
#include "gameplay/items/item_counts.h"

namespace qelmara {

class Family;

// The year's festival and what it adds to the household's demand.
class CalendarHouseholdManager : public Singleton<CalendarHouseholdManager> {
 public:
  ItemCounts GetPlayerTotalHouseholdDemand(const Family* family) const;
};

}  // namespace qelmara
