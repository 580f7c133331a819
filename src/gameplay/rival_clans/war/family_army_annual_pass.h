#pragma once

namespace qelmara {

// The yearly recovery of the clans' troops.
class FamilyArmyAnnualPass {
 public:
  static void Run();
};

}  // namespace qelmara
