#pragma once

namespace qelmara {

// The yearly marriages of the player's outer branches.
class OuterFamilyMarriagePass {
 public:
  static void Run();
};

}  // namespace qelmara
