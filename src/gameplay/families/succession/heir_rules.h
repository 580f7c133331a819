#pragma once

#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

class Family;
class RoleBasic;

// Who would inherit if the leader died now, and the warning when the main line would end.
struct PresumptiveHeirResult {
  RoleBasic* Heir = nullptr;
  std::string CrisisText;

  bool HasCrisis() const { return !CrisisText.empty(); }
};

// Who stands to inherit a clan. Nothing here changes anything.
class HeirRules {
 public:
  using Roles = std::vector<RoleBasic*>;

  static Roles CollectAllAliveMembers(const Family& family);
  // The main line: the living members who are entered in the clan's official genealogy.
  static Roles CollectGenealogyAliveMembers(const Family& family);
  static Roles CollectAliveLeaderChildren(const RoleBasic* leader, const Family& family);

  static RoleBasic* PickOldestMember(const Roles& members);
  // Who founds a new line: the oldest member whose years have not run out, else the oldest. The year's deaths
  // take everyone at the end of their years one after another, so an older founder would die in the same step
  // and hand the seat on again at once.
  static RoleBasic* PickNewLineFounder(const Roles& members);
  // Of any family and any genealogy.
  static RoleBasic* PickEldestLivingChild(const RoleBasic* leader);
  // The leader's eldest child in the main line, else the oldest of the main line but the leader.
  static RoleBasic* PickAutoSuccessor(const Family& family);

  static PresumptiveHeirResult FindPresumptiveHeir(const Family* family);

 private:
  // Each answers null when there is nobody to choose from.
  static RoleBasic* PickEldestChild(const Roles& children);
};

}  // namespace qelmara
