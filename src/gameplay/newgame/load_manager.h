#pragma once

#include "core/singleton.h"

namespace qelmara {

// Takes the player from the menu into a game, behind the loading screen.
class LoadManager : public Singleton<LoadManager> {
 public:
  void StartOldGame(int slotIndex);
};

}  // namespace qelmara
