#include "gameplay/court/court_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool CourtManager::IsOfficial(RoleId) const {
  Unbuilt("court offices");
  return false;
}

bool CourtManager::ResignOfficial(RoleId) {
  Unbuilt("court offices");
  return false;
}

}  // namespace qelmara
