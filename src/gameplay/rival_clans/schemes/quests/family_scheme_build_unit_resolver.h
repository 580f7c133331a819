#pragma once

#include "base/ids.h"
#include "config/enums/scheme_build_unit_resolve.h"

namespace qelmara {

class BuildBasic;

// The building that an item quest sends the player to.
class FamilySchemeBuildUnitResolver {
 public:
  // 0 when there is none to choose.
  static BuildUnitId ResolveUnitId(cfg::SchemeBuildUnitResolve resolve);
  static BuildBasic* GetBuild(BuildUnitId unitId);

 private:
  static BuildUnitId PickRandomHistoricScenicUnitId();
};

}  // namespace qelmara
