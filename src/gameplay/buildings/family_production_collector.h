#pragma once

#include <optional>

#include "gameplay/items/item_counts.h"

namespace qelmara {

class Family;

struct FamilyProduction {
  ItemCounts produced;
  ItemCounts remainingRaw;
  std::optional<ItemCounts> householdDemand;
};

// Works out what a family's estate yields in a year.
class FamilyProductionCollector {
 public:
  static FamilyProduction Collect(const Family* family);
};

}  // namespace qelmara
