#pragma once

#include <memory>

#include "base/routines/routine.h"
#include "config/config_source.h"

namespace qelmara {

// Loads the tables, once for the life of the process.
class ConfigMgr {
 public:
  // A missing or broken file ends the routine with an InvalidDataError whose text names it. No table is filled then.
  static Routine InitializeAsync(std::shared_ptr<IConfigSource> source);
};

}  // namespace qelmara
