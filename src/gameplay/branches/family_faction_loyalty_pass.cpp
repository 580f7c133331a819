/*
 * Run has no input and no result; its body is one call to Unbuilt.
 */
#include "gameplay/branches/family_faction_loyalty_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyFactionLoyaltyPass::Run() { Unbuilt("branch loyalty"); }

}  // namespace qelmara
