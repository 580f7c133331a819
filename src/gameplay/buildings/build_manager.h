#pragma once

#include "base/cell.h"
#include "base/ids.h"
#include "core/singleton.h"
#include "gameplay/buildings/build_info_component.h"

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
  BuildBasic* GetSurfaceBuild(Cell cell) const;
  bool ExistBuild(Cell cell) const;
  BuildIndustryNode* GetIndustryNodeBuild(BuildUnitId unitId) const;
  BuildSchool* GetSchoolBuild(BuildUnitId unitId) const;
  BuildResource* GetResourceBuild(BuildUnitId unitId) const;
  BuildProcess* GetProcessBuild(BuildUnitId unitId) const;
  BuildInfoComponent& buildInfoComponent() { return buildInfoComponent_; }

 private:
  BuildInfoComponent buildInfoComponent_;
};

}  // namespace qelmara
