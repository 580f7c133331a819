/*
 * Sets up a matchmaking for one role and draws its candidates through the manager's shared match
 * component.
 */
#include "gameplay/marriage/matchmaking/match_marry_context.h"

#include "gameplay/marriage/marry_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

MatchMarryContext::MatchMarryContext(RoleId roleId, bool isConcubineFlow)
    : matchRoleId_(roleId), isConcubineFlow_(isConcubineFlow) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // Candidates are of the other sex; an unknown role leaves this false.
  isMale_ = role != nullptr && !role->isMale();
}

void MatchMarryContext::ResetMatchInfoList(bool isMale, bool isNobility, const std::string& firstName,
                                           bool isNotCounted) {
  // Tried marks belong to the old list, so they go with it.
  matchDoneIdSet_.clear();
  matchInfoList_ =
      MarryManager::Instance().matchMarryComponent().GenerateMatchList(isMale, isNobility, firstName, isNotCounted);
}

}  // namespace qelmara
