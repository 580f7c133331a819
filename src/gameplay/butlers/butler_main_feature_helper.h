#pragma once

namespace qelmara {

// When the stewards open: at the first appointment, or else in the second year.
class ButlerMainFeatureHelper {
 public:
  static constexpr const char* UnlockTip = "安排管家或进入下一年后解锁";

  // May itself unlock the stewards, and publish that.
  static bool IsUnlocked();
  static void UnlockByAppointButler();

 private:
  static void EnsureUnlockedByTurn();
};

}  // namespace qelmara
