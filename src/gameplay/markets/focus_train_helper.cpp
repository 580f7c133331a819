/*
 * The demand is empty whatever entries are passed, after a call to Unbuilt.
 */
#include "gameplay/markets/focus_train_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

ItemCounts FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(std::span<const msg::FocusTrainEntry>) {
  Unbuilt("focus training");
  return {};
}

}  // namespace qelmara
