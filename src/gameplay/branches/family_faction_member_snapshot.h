#pragma once

#include <unordered_map>

#include "base/ordered.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class Family;

// The living members of the player's family, grouped by branch in one pass. Use it at once and throw it away.
class FamilyFactionMemberSnapshot {
 public:
  struct Group {
    RoleList Members;  // Empty unless they were asked for.
    int AliveCount = 0;
    int AuthorityScore = 0;
  };
  struct Options {
    // Gains every branch with a living member, but for the excluded one.
    OrderedSet<int>* factionIds = nullptr;
    bool includeMembers = false;
    bool includeAuthority = false;
    int excludedFactionId = 0;
  };

  static FamilyFactionMemberSnapshot Create(const Family* family, const Options& options);

  // Null for a branch without living members.
  const Group* GetGroup(int factionId) const;
  const RoleList& GetMembers(int factionId) const;
  float GetAuthorityRatio(int factionId) const;
  int TotalAuthorityScore() const { return totalAuthorityScore_; }
  int AliveCount() const { return aliveCount_; }

 private:
  std::unordered_map<int, Group> groups_;
  int totalAuthorityScore_ = 0;
  int aliveCount_ = 0;
};

}  // namespace qelmara
