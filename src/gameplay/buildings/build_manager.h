#pragma once

#include "base/ids.h"
#include "core/singleton.h"
#include "gameplay/buildings/build_info_component.h"
#include "gameplay/map/grid_pos.h"

namespace qelmara {

class BuildBasic;
class BuildIndustryNode;
class BuildProcess;
class BuildResource;
class BuildSchool;

// Every building of the world.
class BuildManager : public Singleton<BuildManager> {
 public:
  BuildBasic* GetBuild(BuildUnitId unitId) const;
  BuildBasic* GetSurfaceBuild(GridPos cell) const;
  bool ExistBuild(GridPos cell) const;
  BuildIndustryNode* GetIndustryNodeBuild(BuildUnitId unitId) const;
  BuildSchool* GetSchoolBuild(BuildUnitId unitId) const;
  BuildResource* GetResourceBuild(BuildUnitId unitId) const;
  BuildProcess* GetProcessBuild(BuildUnitId unitId) const;
  BuildInfoComponent& buildInfoComponent() { return buildInfoComponent_; }

 private:
  BuildInfoComponent buildInfoComponent_;
};

}  // namespace qelmara
