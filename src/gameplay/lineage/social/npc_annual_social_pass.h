#pragma once

namespace qelmara {

// People meet, befriend each other and fall out without the player. A chance meeting seeds a flag on both people, and
// in a later year it ferments into a bond or fades.
class NpcAnnualSocialPass {
 public:
  // Ferments first, so that no seed ferments in the year it is sown.
  static void Run() {
    RunFerment();
    RunSeed();
  }

 private:
  static void RunFerment();
  static void RunSeed();
};

}  // namespace qelmara
