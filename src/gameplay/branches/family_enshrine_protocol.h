#pragma once

#include "gameplay/items/item_counts.h"

namespace qelmara {

// The commands of the family's shrine.
class FamilyEnshrineProtocol {
 public:
  static bool IsManifesting(int godId);
  static bool IsSpecialActive(int specialId);
  // What the worshipped god asks of the household this year.
  static ItemCounts CollectYearlyOfferHouseholdDemand();
};

}  // namespace qelmara
