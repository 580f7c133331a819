#pragma once

namespace qelmara {

// The yearly change of each branch's loyalty.
class FamilyFactionLoyaltyPass {
 public:
  static void Run();
};

}  // namespace qelmara
