/*
 * Both methods only call Unbuilt with "rival clan development"; the clan is not read.
 */
#include "gameplay/rival_clans/npc_clan_development_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NpcClanDevelopmentPass::Run() { Unbuilt("rival clan development"); }

void NpcClanDevelopmentPass::InitAspirationIfNeeded(Family*) { Unbuilt("rival clan development"); }

}  // namespace qelmara
