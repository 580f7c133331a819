#pragma once

#include "base/cell.h"
#include "base/signal.h"

namespace qelmara {

// Answers a tap on a building with its screen, or with a word from its owners.
class MapBuildLogicController {
 public:
  MapBuildLogicController();

  static void OnBuildClick(Cell cell);

 private:
  Subscription clicks_;
};

}  // namespace qelmara
