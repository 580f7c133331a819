#pragma once

#include "base/signal.h"

namespace qelmara::engine {

// While it lives, F12 saves a picture of the window in the data folder.
class CaptureScreen {
 public:
  CaptureScreen();

 private:
  Subscription onFrame_;
};

}  // namespace qelmara::engine
