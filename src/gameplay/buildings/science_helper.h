#pragma once

namespace qelmara {

// Read-only rules of research.
class ScienceHelper {
 public:
  static int GetPlotLimitFromResearch();
};

}  // namespace qelmara
