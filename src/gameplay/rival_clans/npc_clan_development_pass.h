#pragma once

namespace qelmara {

class Family;

// Each rival clan saves up for one aim and attempts it.
class NpcClanDevelopmentPass {
 public:
  static void Run();
  static void InitAspirationIfNeeded(Family* clan);
};

}  // namespace qelmara
