/*
 * Answers the request to clear a researcher through Unbuilt alone, changing no state.
 */
#include "gameplay/buildings/science_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void ScienceProtocol::ClearResearcherHeldByRole(RoleId) { Unbuilt("research"); }

}  // namespace qelmara
