#pragma once

#include <string>

namespace qelmara {

class RoleBasic;

// A locked duty is one that the butler's automatic arrangement leaves alone. A null person counts as having no duty.
class DutyLockHelper {
 public:
  // The envoy and the butler are locked whatever the player wants.
  static bool IsForceLockedDuty(const RoleBasic* role);
  static bool IsLocked(const RoleBasic* role);
  static bool CanToggle(const RoleBasic* role);
  static bool TrySetLocked(RoleBasic* role, bool locked);
  // A new seat starts unlocked, unless its lock is forced.
  static void OnDutyAssigned(RoleBasic* role);
  static void ClearLock(RoleBasic* role);
  static std::string GetForceLockTip(const RoleBasic* role);

 private:
  static bool IsLockableDuty(const RoleBasic* role);
};

}  // namespace qelmara
