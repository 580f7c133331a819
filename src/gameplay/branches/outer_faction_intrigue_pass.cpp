#include "gameplay/branches/outer_faction_intrigue_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void OuterFactionIntriguePass::Run() { Unbuilt("branch intrigue"); }

bool OuterFactionIntrigueHelper::AnyIntrigueRedDot(const Family*) {
  Unbuilt("outer branch intrigue");
  return false;
}

}  // namespace qelmara
