/*
 * Run calls Unbuilt with "scheme offers" and touches no clan itself.
 */
#include "gameplay/rival_clans/family_scheme_annual_refresh_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilySchemeAnnualRefreshPass::Run() { Unbuilt("scheme offers"); }

}  // namespace qelmara
