/*
 * Both methods only call Unbuilt with "envoys"; the role id is not read.
 */
#include "gameplay/rival_clans/family_envoy_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyEnvoyProtocol::ApplyAnnualTick() { Unbuilt("envoys"); }

void FamilyEnvoyProtocol::ClearAllStationsForRole(RoleId) { Unbuilt("envoys"); }

}  // namespace qelmara
