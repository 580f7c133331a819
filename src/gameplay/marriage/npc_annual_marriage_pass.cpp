/*
 * Run does no more than pass its label to Unbuilt.
 */
#include "gameplay/marriage/npc_annual_marriage_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NpcAnnualMarriagePass::Run() { Unbuilt("yearly marriages"); }

}  // namespace qelmara
