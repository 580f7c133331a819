#include "gameplay/buildings/build_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

BuildBasic* BuildManager::GetBuild(BuildUnitId) const {
  Unbuilt("buildings");
  return nullptr;
}

BuildBasic* BuildManager::GetSurfaceBuild(Cell) const {
  Unbuilt("buildings");
  return nullptr;
}

bool BuildManager::ExistBuild(Cell) const {
  Unbuilt("buildings");
  return false;
}

BuildIndustryNode* BuildManager::GetIndustryNodeBuild(BuildUnitId) const {
  Unbuilt("buildings");
  return nullptr;
}

BuildSchool* BuildManager::GetSchoolBuild(BuildUnitId) const {
  Unbuilt("buildings");
  return nullptr;
}

BuildResource* BuildManager::GetResourceBuild(BuildUnitId) const {
  Unbuilt("buildings");
  return nullptr;
}

BuildProcess* BuildManager::GetProcessBuild(BuildUnitId) const {
  Unbuilt("buildings");
  return nullptr;
}

}  // namespace qelmara
