#include "gameplay/lineage/yearly/npc_annual_attr_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void NpcAnnualAttrPass::Run() { Unbuilt("yearly growth of other clans"); }

}  // namespace qelmara
