/*
 * DriftAll calls Unbuilt with "clan atmosphere drift" and changes nothing itself.
 */
#include "gameplay/rival_clans/npc_clan_atmosphere_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NpcClanAtmospherePass::DriftAll() { Unbuilt("clan atmosphere drift"); }

}  // namespace qelmara
