#include "gameplay/branches/outer_faction_intrigue_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void OuterFactionIntriguePass::Run() { Unbuilt("branch intrigue"); }

}  // namespace qelmara
