#pragma once

#include "base/routines/routine.h"

namespace qelmara {

// One tutorial guide: a fixed script of forced steps. It holds no state; each start makes a new one.
class GuideBase {
 public:
  virtual ~GuideBase() = default;

  virtual int GuideId() const = 0;
  virtual Routine OnFlow() = 0;

  Routine Run() { co_await OnFlow(); }
};

}  // namespace qelmara
