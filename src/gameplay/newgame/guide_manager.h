#pragma once

#include "core/singleton.h"

namespace qelmara {

// Runs the tutorial guides.
class GuideManager : public Singleton<GuideManager> {
 public:
  bool IsRunning() const;
  int RunningGuideId() const;
  void TryStartGuide1010();
};

}  // namespace qelmara
