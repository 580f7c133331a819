#pragma once

namespace qelmara {

class Family;

// The yearly change of each branch's loyalty.
class FamilyFactionLoyaltyPass {
 public:
  static void Run(Family* family = nullptr);
};

}  // namespace qelmara
