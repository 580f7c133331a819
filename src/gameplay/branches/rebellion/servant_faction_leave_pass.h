#pragma once

#include <string>
#include <vector>

namespace qelmara {

class Family;
class RoleBasic;

// Disloyal servant households leave at the start of the year; the player may also expel one.
class ServantFactionLeavePass {
 public:
  static void Run();
  // The whole servant branch leaves the clan, whatever its loyalty.
  static bool TryExpelBranch(int factionId);

 private:
  // As the year's brief names it.
  static std::string ResolveBranchName(int factionId);
  // The records first, then the branches that only living members name.
  static std::vector<int> CollectServantFactionIds(const Family& family);

  static bool ShouldLeave(int factionId, const Family& family);
  // The player's own character and the family's leader stay.
  static bool LeaveBranch(int factionId, Family& family);
  static void DetachFromPlayerFamily(RoleBasic* role);
};

}  // namespace qelmara
