#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct RoleFlag;
}

class RoleBasic;

// Published by the ladder commands only, not when a ladder's flag is applied directly or expires.
struct RoleFlagLadderChangedEvent {
  RoleId roleId = 0;
  int ladderGroup = 0;
  int oldRank = 0;
  int newRank = 0;

  bool operator==(const RoleFlagLadderChangedEvent&) const = default;
};

// Reads the timed marks on people; RoleProtocol sets them. A ladder is a group of flags that are ranks of one quality,
// of which a person holds one at most. A null person has no flags.
class RoleFlagComponent {
 public:
  // A flag is active up to and including its expiry turn. The pointer lasts until the person's flags next change.
  const msg::RoleFlagEntry* GetActiveFlag(const RoleBasic* role, int flagId) const;
  msg::RoleFlagEntry* GetActiveFlag(RoleBasic* role, int flagId) const;
  bool HasActiveFlag(const RoleBasic* role, int flagId) const { return GetActiveFlag(role, flagId) != nullptr; }

  bool HasAnyShowableFlag(const RoleBasic* role) const;
  std::string BuildShowableFlagNamesText(const RoleBasic* role) const;

  int GetLadderRank(const RoleBasic* role, int ladderGroup) const;
  int GetLadderFlagId(const RoleBasic* role, int ladderGroup) const;
  const cfg::RoleFlag* GetLadderConfig(int ladderGroup, int rank) const;
  int GetLadderMaxRank(int ladderGroup) const;
  // The ladder's flags that the person carries, expired ones included.
  std::vector<int> CollectLadderFlagIds(const RoleBasic& role, int ladderGroup) const;

  // Whether any of the person's flags runs out in some year, spent or not.
  bool HasTimedFlag(const RoleBasic& role) const;

  // Removes the flags that expire this turn. It runs last, so the year's other steps still see them.
  void GameTurnStart();

 private:
  const cfg::RoleFlag* FindHeldRung(const RoleBasic* role, int ladderGroup) const;
};

}  // namespace qelmara
