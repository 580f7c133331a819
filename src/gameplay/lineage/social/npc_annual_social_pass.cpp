/*
 * Passes the yearly social run to `Unbuilt`, labelled "yearly social life".
 */
#include "gameplay/lineage/social/npc_annual_social_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NpcAnnualSocialPass::Run() { Unbuilt("yearly social life"); }

}  // namespace qelmara
