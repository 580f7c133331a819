/*
 * EnsureAllRefreshed calls Unbuilt with "clan treasuries" and does nothing else.
 */
#include "gameplay/rival_clans/family_treasury_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyTreasuryProtocol::EnsureAllRefreshed() { Unbuilt("clan treasuries"); }

}  // namespace qelmara
