/*
 * Both methods only pass a description to Unbuilt, and TryExpelBranch returns false to its caller.
 */
#include "gameplay/branches/servant_faction_leave_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void ServantFactionLeavePass::Run() { Unbuilt("servant households leaving"); }

bool ServantFactionLeavePass::TryExpelBranch(int) {
  Unbuilt("expelling a servant branch");
  return false;
}

}  // namespace qelmara
