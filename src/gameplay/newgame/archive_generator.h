#pragma once

#include <memory>

#include "messages/fwd.h"

namespace qelmara {

struct NewSaveData;

// Builds the save root of a new world.
class ArchiveGenerator {
 public:
  static std::unique_ptr<msg::GameMainData> GetNewArchive(const NewSaveData& newSaveData);
};

}  // namespace qelmara
