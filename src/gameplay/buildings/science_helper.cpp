#include "gameplay/buildings/science_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

int ScienceHelper::GetPlotLimitFromResearch() {
  Unbuilt("research");
  return 0;
}

int ScienceHelper::GetApLimitFromResearch() {
  Unbuilt("research");
  return 0;
}

}  // namespace qelmara
