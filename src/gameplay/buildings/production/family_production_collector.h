#pragma once

#include <optional>

#include "base/ids.h"
#include "base/ordered.h"
#include "gameplay/items/item_counts.h"

namespace qelmara {

class Family;

struct FamilyProduction {
  // The household's share of the raw goods, and all that the workshops make.
  ItemCounts produced;
  // Raw goods that neither the household nor a workshop takes.
  ItemCounts remainingRaw;
  // The player's family only.
  std::optional<ItemCounts> householdDemand;
  // What each finished workshop makes, which is below its capacity when the raw good runs short.
  OrderedMap<BuildUnitId, int> madeByWorkshop;
};

// Works out what a family's estate yields in a year. The household is served first, then each workshop in turn.
class FamilyProductionCollector {
 public:
  static FamilyProduction Collect(const Family* family);

  // The same rule for one raw good, for the screens.
  static int CalcRawAvailableForProcess(int rawTotal, int householdNeed);
  static int CalcProcessAmountAfterHousehold(int rawTotal, int capacityTotal, int householdNeed);
  static int GetHouseholdNeedRaw(const Family* family, int rawItemId);
};

}  // namespace qelmara
