#pragma once

#include "messages/fwd.h"

namespace qelmara::cfg {
struct ScienceTree;
}  // namespace qelmara::cfg

namespace qelmara {

// Read-only rules of research.
class ScienceHelper {
 public:
  static msg::ScienceResearchProgress CreateDefaultProgress();
  // Pads or trims the seats to their fixed number.
  static void EnsureResearcherSlots(msg::ScienceResearchProgress& progress);
  static int GetPlotLimitFromResearch();
  static int GetApLimitFromResearch();

  // Whether a completed tech unlocks the building template.
  static bool IsBuildUnlockedByResearch(int buildId);
  // True as well when no tech unlocks it.
  static bool IsBuildAvailableByResearch(int buildId);
  // The first tech that unlocks it and is not complete, else the first complete one; null when none does.
  static const cfg::ScienceTree* TryGetUnlockTechForBuild(int buildId);
};

}  // namespace qelmara
