#include "gameplay/marriage/marry_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool MarryManager::AnyOneCanMarry() const {
  Unbuilt("matchmaking");
  return false;
}

}  // namespace qelmara
