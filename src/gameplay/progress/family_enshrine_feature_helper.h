#pragma once

namespace qelmara {

// When the ancestral shrine opens.
class FamilyEnshrineFeatureHelper {
 public:
  static void UnlockByHanMenBreakthrough();
};

}  // namespace qelmara
