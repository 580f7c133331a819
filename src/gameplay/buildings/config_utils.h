#pragma once

#include "base/ids.h"
#include "config/enums/build_type.h"

namespace qelmara {

namespace cfg {
struct BuildMain;
}

// Finds a building's template row. Null when there is no such template or building.
class ConfigUtils {
 public:
  static const cfg::BuildMain* GetBuildMainCfg(int templateId);
  static const cfg::BuildMain* GetBuildMainCfg(BuildUnitId buildUnitId);
  // None for a template without a row.
  static cfg::BuildType GetBuildType(int templateId);
};

}  // namespace qelmara
