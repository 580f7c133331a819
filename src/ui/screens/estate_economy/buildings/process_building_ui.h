#pragma once

#include <cstdint>
#include <memory>

#include "ui/framework/boxes/ui_box_container.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/industry/industry_steward_box_helper.h"

namespace qelmara {

struct ProcessBuildingUIParam {
  std::int64_t buildUnitId = 0;
};

// One workshop of the player's family, with the whole chain of its raw good across the estate.
class ProcessBuildingUI : public UIScreen<ProcessBuildingUI> {
 public:
  // What the family's estate does with one raw good in a year.
  struct ChainTotals {
    int rawAvailableForProcess = 0;
    int totalCapacity = 0;
    int processedAmount = 0;
  };

 private:
  void RefreshAll();

  static ChainTotals CollectChainTotals(int consumeItemId, int gainItemId);

  void OnInit() override;
  void OnShow() override;

  BuildUnitId buildUnitId = 0;
  std::unique_ptr<UIBoxContainer<IndustryNodeLeaderBox>> leaderContainer;
};

}  // namespace qelmara
