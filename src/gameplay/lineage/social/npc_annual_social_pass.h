#pragma once

namespace qelmara {

// People meet, befriend each other and fall out without the player.
class NpcAnnualSocialPass {
 public:
  static void Run();
};

}  // namespace qelmara
