#pragma once

#include "core/singleton.h"

namespace qelmara {

// Runs the tutorial guides.
class GuideManager : public Singleton<GuideManager> {
 public:
  void TryStartGuide1010();
};

}  // namespace qelmara
