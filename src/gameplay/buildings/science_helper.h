#pragma once

#include "messages/fwd.h"

namespace qelmara {

// Read-only rules of research.
class ScienceHelper {
 public:
  static msg::ScienceResearchProgress CreateDefaultProgress();
  // Pads or trims the seats to their fixed number.
  static void EnsureResearcherSlots(msg::ScienceResearchProgress& progress);
  static int GetPlotLimitFromResearch();
  static int GetApLimitFromResearch();
};

}  // namespace qelmara
