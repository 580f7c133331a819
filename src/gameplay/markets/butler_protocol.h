/*
 * Declares the butler's commands as static functions, so callers need no instance and the class
 * holds no state of its own.
 */
#pragma once

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// The butler's commands.
class ButlerProtocol {
 public:
  // Clears focus training alone; social training, home rest and petitions each have their own
  // call.
  static void ClearFocusTrainHeldByRole(RoleId roleId);
  static void ClearSocialTrainHeldByRole(RoleId roleId);
  static void ClearHomeRestHeldByRole(RoleId roleId);
  static void RemoveRequestsHeldByRole(RoleId roleId);
  static int SettleHomeRestAnnualCost();
  static bool TryAddHomeRest(RoleId roleId, bool allowReplace);
  static void TryRegisterOuterMarriageBless(RoleId roleId, MarriageForm form);
  static void TryFulfillOuterMarriageSilent(RoleId roleId);
  static void SettlePendingNoneActionRequests();
  static void ClearAllRequests();
  static void RollAndRegisterSocialTrainPetitions();
};

}  // namespace qelmara
