#include "gameplay/newgame/load_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void LoadManager::StartOldGame(int /*slotIndex*/) { Unbuilt("LoadManager::StartOldGame"); }

}  // namespace qelmara
