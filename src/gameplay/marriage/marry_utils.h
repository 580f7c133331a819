#pragma once

namespace qelmara {

class RoleBasic;

// The odds of a match.
class MarryUtils {
 public:
  static int CalcProposeMatchmakingDifficulty(const RoleBasic* target, const RoleBasic* myRole);
};

}  // namespace qelmara
