/*
 * Run calls Unbuilt with "invasions" and changes nothing itself.
 */
#include "gameplay/rival_clans/neighbor_invasion_war_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NeighborInvasionWarPass::Run() { Unbuilt("invasions"); }

}  // namespace qelmara
