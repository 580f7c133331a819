#pragma once

#include <memory>

#include "support/ui/tap_driver.h"
#include "support/worlds/new_world.h"

namespace qelmara {

class MapScene;

// A new world on screen as a loaded game shows it: the map, the main screen and the curtain, which has opened.
// The driver must have launched the game.
class PlayingWorld {
 public:
  PlayingWorld(TapDriver& driver, const WorldSpec& spec = {});
  ~PlayingWorld();

  Family& clan() const { return *clan_; }

 private:
  Family* clan_;
  std::unique_ptr<MapScene> map_;
};

}  // namespace qelmara
