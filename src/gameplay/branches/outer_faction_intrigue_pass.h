#pragma once

namespace qelmara {

// The yearly intrigue of the outer branches.
class Family;

// Whether a member of the player's family carries the intrigue mark; null means the player's family.
class OuterFactionIntrigueHelper {
 public:
  static bool AnyIntrigueRedDot(const Family* family = nullptr);
};

class OuterFactionIntriguePass {
 public:
  static void Run();
};

}  // namespace qelmara
