#include "gameplay/newgame/archive_generator.h"

#include "base/unbuilt.h"
#include "messages/main.h"

namespace qelmara {

std::unique_ptr<msg::GameMainData> ArchiveGenerator::GetNewArchive(const NewSaveData&) {
  Unbuilt("new worlds");
  return std::make_unique<msg::GameMainData>();
}

}  // namespace qelmara
