#pragma once

#include <span>
#include "gameplay/items/item_counts.h"
#include "messages/butler.h"

namespace qelmara {

// The butlers' focus training.
class FocusTrainHelper {
 public:
  // What the trainees' lessons ask of the household this year.
  static ItemCounts CollectAllFocusTrainHouseholdDemand(std::span<const msg::FocusTrainEntry> entries);
};

}  // namespace qelmara
