#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "base/ids.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"

namespace qelmara {

// One matchmaking in progress: for whom, the candidates on offer, and which of them were tried.
class MatchMarryContext {
 public:
  MatchMarryContext() = default;
  MatchMarryContext(RoleId roleId, bool isConcubineFlow);

  RoleId matchRoleId() const { return matchRoleId_; }
  // The candidates' sex.
  bool isMale() const { return isMale_; }
  bool isConcubineFlow() const { return isConcubineFlow_; }
  const std::vector<MarryMatchInfoPtr>& matchInfoList() const { return matchInfoList_; }

  void ResetMatchInfoList(bool isMale, bool isNobility, const std::string& firstName, bool isNotCounted);
  bool RoleMatchIsDone(RoleId id) const { return matchDoneIdSet_.contains(id); }
  void AddDone(RoleId id) { matchDoneIdSet_.insert(id); }

 private:
  RoleId matchRoleId_ = 0;
  bool isMale_ = false;
  bool isConcubineFlow_ = false;
  std::vector<MarryMatchInfoPtr> matchInfoList_;
  std::unordered_set<RoleId> matchDoneIdSet_;
};

}  // namespace qelmara
