#include "gameplay/newgame/guide_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void GuideManager::TryStartGuide1010() { Unbuilt("tutorial guides"); }

}  // namespace qelmara
