#pragma once

#include "base/ids.h"

namespace qelmara {

// The registry of buildings.
class BuildInfoComponent {
 public:
  void RemoveBuildInfo(BuildUnitId unitId);
};

}  // namespace qelmara
