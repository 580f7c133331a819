#pragma once

namespace qelmara {

// The yearly marriages of other clans and of servants.
class NpcAnnualMarriagePass {
 public:
  static void Run();
};

}  // namespace qelmara
