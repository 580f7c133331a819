#include "gameplay/marriage/marry_utils.h"

#include "base/unbuilt.h"

namespace qelmara {

int MarryUtils::CalcProposeMatchmakingDifficulty(const RoleBasic*, const RoleBasic*) {
  Unbuilt("matchmaking");
  return 0;
}

}  // namespace qelmara
