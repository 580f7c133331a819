#include "gameplay/court/court_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool CourtManager::IsOfficial(RoleId) const {
  Unbuilt("court offices");
  return false;
}

bool CourtManager::AddOfficial(RoleId, OfficialType, int) {
  Unbuilt("court offices");
  return false;
}

bool CourtManager::ResignOfficial(RoleId) {
  Unbuilt("court offices");
  return false;
}

bool CourtManager::HasFamilyOfficial(FamilyId) const {
  Unbuilt("court offices");
  return false;
}

int CourtManager::GetFamilySpySuccessRateSum(FamilyId) const {
  Unbuilt("court offices");
  return 0;
}

}  // namespace qelmara
