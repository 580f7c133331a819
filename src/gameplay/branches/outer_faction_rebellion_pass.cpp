#include "gameplay/branches/outer_faction_rebellion_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void OuterFactionRebellionPass::Run() { Unbuilt("branch rebellion"); }

bool OuterFactionRebellionPass::TryActivateRebellion(int, std::string&) {
  Unbuilt("driving out an outer branch");
  return false;
}

}  // namespace qelmara
