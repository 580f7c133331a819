/*
 * Puts the lock rules on screen: which of the two buttons shows, and what a tap does and says. The
 * lock button needs a duty that can be toggled and is still open, the unlock button a locked one,
 * so the two do not show together.
 */
#include "gameplay/roles/duties/duty_lock_ui_helper.h"

#include "core/notify/notify_manager.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

bool DutyLockUiHelper::ShowsLockButton(const RoleBasic* holder) {
  // The first test fails for null, so isDead() is reached only with a person.
  return DutyLockHelper::CanToggle(holder) && !DutyLockHelper::IsLocked(holder) && !holder->isDead();
}

bool DutyLockUiHelper::ShowsUnlockButton(const RoleBasic* holder) {
  return DutyLockHelper::IsLocked(holder) && !holder->isDead();
}

bool DutyLockUiHelper::TryLock(RoleBasic* holder) {
  if (!DutyLockHelper::TrySetLocked(holder, true)) return false;
  ShowTips("已锁定职位，自动安排将不再调换");
  return true;
}

bool DutyLockUiHelper::TryUnlock(RoleBasic* holder) {
  // Asked first, because TrySetLocked also fails on a forced lock but gives no reason to show.
  if (DutyLockHelper::IsForceLockedDuty(holder)) return Refuse(DutyLockHelper::GetForceLockTip(holder));
  if (!DutyLockHelper::TrySetLocked(holder, false)) return false;
  ShowTips("已解锁职位，可参与自动安排");
  return true;
}

}  // namespace qelmara
