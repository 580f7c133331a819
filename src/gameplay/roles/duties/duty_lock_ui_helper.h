#pragma once

namespace qelmara {

class RoleBasic;

// The lock and unlock buttons on the box of a seat's holder.
class DutyLockUiHelper {
 public:
  // Either button may be null. A template, because the rules do not know the widgets.
  template <typename Button>
  static void Refresh(Button* lockButton, Button* unlockButton, const RoleBasic* holder) {
    if (lockButton != nullptr) lockButton->SetActive(ShowsLockButton(holder));
    if (unlockButton == nullptr) return;
    unlockButton->SetActive(ShowsUnlockButton(holder));
    unlockButton->SetInteractable(true);  // Even a forced lock answers a tap, with its reason.
  }

  // Each shows its tip, and is true when the screen should redraw.
  static bool TryLock(RoleBasic* holder);
  static bool TryUnlock(RoleBasic* holder);

 private:
  static bool ShowsLockButton(const RoleBasic* holder);
  static bool ShowsUnlockButton(const RoleBasic* holder);
};

}  // namespace qelmara
