#include "gameplay/court/court_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

bool CourtProtocol::SetOfficialRank(RoleId, int) {
  Unbuilt("court offices");
  return false;
}

}  // namespace qelmara
