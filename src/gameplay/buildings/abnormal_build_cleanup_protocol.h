#pragma once

#include <vector>
#include "base/ids.h"
#include "config/enums/build_type.h"

namespace qelmara {

// The repair for buildings that stand on the player's land but are still recorded as another family's.
class AbnormalBuildCleanupProtocol {
 public:
  struct AbnormalTarget {
    BuildUnitId unitId = 0;
    cfg::BuildType buildType = cfg::BuildType::None;
    int copperAmount = 0;  // the refund: its whole placement price
  };

  struct CleanupPreview {
    bool HasTargets() const { return count > 0; }

    int count = 0;
    int copperAmount = 0;
  };

  static bool PromptCleanupFromSettings();

 private:
  static CleanupPreview CollectPreview();
  static bool ExecuteCleanup();
  static std::vector<AbnormalTarget> CollectTargets();
  // Bridges go last.
  static int GetDeleteOrder(cfg::BuildType type) { return type == cfg::BuildType::水面基建 ? 1 : 0; }
};

}  // namespace qelmara
