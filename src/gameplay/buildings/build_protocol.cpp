/*
 * Defines two steward-clearing commands, each of which only calls Unbuilt with the same label.
 */
#include "gameplay/buildings/build_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void BuildProtocol::ClearLeaderHeldByRole(RoleId) { Unbuilt("stewards of buildings"); }

void BuildProtocol::ClearResourceAndProcessStewardsOnLoad() { Unbuilt("stewards of buildings"); }

}  // namespace qelmara
