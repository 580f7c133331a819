#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on processing buildings.
class ProcessProtocol {
 public:
  static bool UpgradeProcess(BuildUnitId unitId);
};

}  // namespace qelmara
