#pragma once

namespace qelmara {

// Disloyal servant households leave.
class ServantFactionLeavePass {
 public:
  static void Run();
  // The whole servant branch leaves the clan.
  static bool TryExpelBranch(int factionId);
};

}  // namespace qelmara
