#pragma once

#include <string>

namespace qelmara {

// One side of a battle as both the simulation and the battle screen see it.
struct BattleSide {
  std::string factionName;
  int troopCount = 0;
};

}  // namespace qelmara
