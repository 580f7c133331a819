#pragma once

namespace qelmara {

// Read-only rules of research.
class ScienceHelper {
 public:
  static int GetPlotLimitFromResearch();
  static int GetApLimitFromResearch();
};

}  // namespace qelmara
