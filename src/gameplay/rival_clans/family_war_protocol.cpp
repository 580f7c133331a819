/*
 * The war list is empty after a call to Unbuilt, and opening a battle makes only that call.
 */
#include "gameplay/rival_clans/family_war_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

std::vector<FamilyWarProtocol::ActiveWar> FamilyWarProtocol::CollectActiveWars() {
  Unbuilt("clan wars");
  return {};
}

void FamilyWarProtocol::OpenWarBattle(FamilyId) { Unbuilt("clan wars"); }

}  // namespace qelmara
