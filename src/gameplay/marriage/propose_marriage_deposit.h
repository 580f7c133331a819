#pragma once

#include <vector>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// What the player put up for an accepted proposal that has not yet ended in a wedding.
struct ProposeMarriageDeposit {
  bool IsEmpty() const { return copperBetrothal <= 0 && yuanbaoBetrothal <= 0 && gifts.empty(); }
  bool Match(RoleId a, RoleId b) const {
    return (a == myRoleId && b == targetRoleId) || (a == targetRoleId && b == myRoleId);
  }

  RoleId myRoleId = 0;
  RoleId targetRoleId = 0;
  MarriageForm marriageForm = MarriageForm::TakeWife;
  int copperBetrothal = 0;
  int yuanbaoBetrothal = 0;
  std::vector<cfg::ItemPrice> gifts{};
};

}  // namespace qelmara
