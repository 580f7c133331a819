#pragma once

#include "base/ids.h"

namespace qelmara {

// The butler's commands.
class ButlerProtocol {
 public:
  static void ClearFocusTrainHeldByRole(RoleId roleId);
  static void ClearSocialTrainHeldByRole(RoleId roleId);
  static void ClearHomeRestHeldByRole(RoleId roleId);
  static void RemoveRequestsHeldByRole(RoleId roleId);
  static int SettleHomeRestAnnualCost();
};

}  // namespace qelmara
