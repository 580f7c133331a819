/*
 * Decides whether a person's duty is locked and who may change that. Three things combine: whether
 * the duty can carry a lock, whether the post forces one, and the flag stored on the person.
 * IsLocked takes the forced lock or the flag, while CanToggle shuts out forced ones.
 * OnDutyAssigned reads the post just taken, so the new duty must be stored before it is called.
 */
#include "gameplay/roles/duties/duty_lock_helper.h"

#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

bool HoldsPost(const RoleBasic* role, int postId) { return role != nullptr && role->internalPostId() == postId; }

}  // namespace

bool DutyLockHelper::IsLockableDuty(const RoleBasic* role) {
  // Training in society and resting at home count as duties but cannot be locked.
  return role != nullptr && role->hasDuty() && !role->isSocialTrain() && !role->isHomeRest();
}

bool DutyLockHelper::IsForceLockedDuty(const RoleBasic* role) {
  return HoldsPost(role, DomesticStaffDefines::PostId_使者) || HoldsPost(role, DomesticStaffDefines::PostId_管家);
}

bool DutyLockHelper::IsLocked(const RoleBasic* role) {
  // IsLockableDuty is false for null, which keeps dutyLocked() from being reached without a
  // person. A flag left on someone without a duty has no effect.
  return IsLockableDuty(role) && (IsForceLockedDuty(role) || role->dutyLocked());
}

bool DutyLockHelper::CanToggle(const RoleBasic* role) { return IsLockableDuty(role) && !IsForceLockedDuty(role); }

bool DutyLockHelper::TrySetLocked(RoleBasic* role, bool locked) {
  if (!CanToggle(role)) return false;
  role->SetDutyLocked(locked);
  return true;
}

void DutyLockHelper::OnDutyAssigned(RoleBasic* role) {
  // Writes the flag both ways, so a lock from the former seat does not carry over.
  if (role != nullptr) role->SetDutyLocked(IsForceLockedDuty(role));
}

void DutyLockHelper::ClearLock(RoleBasic* role) {
  if (role != nullptr) role->SetDutyLocked(false);
}

std::string DutyLockHelper::GetForceLockTip(const RoleBasic* role) {
  if (HoldsPost(role, DomesticStaffDefines::PostId_管家)) return "管家默认锁定，不可解锁";
  if (HoldsPost(role, DomesticStaffDefines::PostId_使者)) return "使者默认锁定，不可解锁";
  return "该职位默认锁定，不可解锁";
}

}  // namespace qelmara
