#pragma once

namespace qelmara {

// When the ancestral shrine opens.
class FamilyEnshrineFeatureHelper {
 public:
  static constexpr const char* UnlockTip = "突破至寒门后方可供奉仙灵";

  // May itself unlock the shrine, and publish that.
  static bool IsUnlocked();
  static void UnlockByHanMenBreakthrough();

 private:
  // For slots that broke through before there was a shrine.
  static void EnsureUnlockedForLegacySave();
};

}  // namespace qelmara
