#pragma once

#include <vector>

#include "base/ids.h"

namespace qelmara {

// A war of the player's starts or ends.
struct FamilyWarChangedEvent {};

// The commands of the wars between the player and the other clans.
class FamilyWarProtocol {
 public:
  struct ActiveWar {
    FamilyId npcFamilyId = 0;
    int warTypeId = 0;
  };

  // Each clan at war with the player, in the registry's order.
  static std::vector<ActiveWar> CollectActiveWars();
  static void OpenWarBattle(FamilyId npcFamilyId);
};

}  // namespace qelmara
